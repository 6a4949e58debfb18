// A component that sets rects before each frame is drawn or hit-tested: LayoutSelf runs
// top-down (an element that sizes itself: the safe area), LayoutChildren bottom-up, after the
// children's own layouts (layout groups size themselves to their children and place them).
#pragma once

namespace engine {

class ILayoutController {
  public:
    virtual ~ILayoutController() = default;
    virtual void LayoutSelf() {}
    virtual void LayoutChildren() {}
};

}  // namespace engine
