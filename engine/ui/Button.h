// A button: runs `onClick` when pressed and released on it (not after a drag), while it is
// interactable. Its target graphic (by default the Image or Text on the same object) is tinted
// by `colors`: normal, pressed (while the finger is down and over it) and disabled. Pressing
// it makes it the event system's selected object.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Signal.h"

namespace engine {

struct ColorBlock {
    Color normal = Color::White();
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Button : public Component,
               public ITintSource,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler,
               public ISelectHandler {
  public:
    Signal<> onClick;
    bool interactable = true;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // null when created: the Graphic on this object

    // Its own flag and every canvas group above it.
    bool IsInteractable() const;
    bool isPressed() const { return _pressed && _inside; }

    Color StateTint() const override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;
    void OnPointerEnter(const PointerEvent& e) override;
    void OnPointerExit(const PointerEvent& e) override;

  private:
    void Attach();
    void Detach();

    Ref<Graphic> _attached;  // the graphic this button tints
    bool _pressed = false;
    bool _inside = false;
};

}  // namespace engine
