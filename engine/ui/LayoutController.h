// A component that sets rects before each frame is drawn or hit-tested: LayoutSelf runs
// top-down (an element that sizes itself: the safe area), LayoutChildren bottom-up, after the
// children's own layouts (layout groups size themselves to their children and place them).
#pragma once

#include "engine/Component.h"

namespace engine {

class UiSystem;

class ILayoutController {
  public:
    virtual ~ILayoutController() = default;
    virtual void LayoutSelf() {}
    virtual void LayoutChildren() {}
};

// The base of the components that lay out (canvas, safe area, layout groups): each is known to
// the UI from its creation to its destruction, so the layout pass walks only the branches that
// hold one. Subclasses that override Awake or OnDestroy call these.
class LayoutComponent : public Component, public ILayoutController {
  public:
    void Awake() override;
    void OnDestroy() override;
    ILayoutController* layoutController() final { return this; }

  protected:
    UiSystem* _system = nullptr;
};

}  // namespace engine
