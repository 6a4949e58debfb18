// Routes the finger to UI handlers (see PointerHandlers.h), with touch semantics:
//   press:   enter the hit element and its parents, InitializePotentialDrag to the drag
//            handler, PointerDown to the nearest down handler (that object takes the press;
//            without one, the nearest click handler does), and the nearest selectable
//            (a button) becomes the selected object;
//   move:    exit/enter as the finger crosses elements; past `dragThreshold` BeginDrag goes to
//            the nearest drag handler (the press gets PointerUp and will not click when the
//            drag goes elsewhere), then Drag on every move;
//   release: PointerUp to the press; PointerClick when released over the element that took
//            the press without dragging; Drop under the finger and EndDrag after a drag; exit
//            everything.
// Handlers that throw are logged and the routing goes on.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvent.h"

namespace engine {

class UiSystem;

class EventSystem : public IPointerRouter {
  public:
    explicit EventSystem(UiSystem& ui);

    float dragThreshold = 8;  // canvas points the finger moves before a drag begins

    // The selected object (the last pressed button), or null.
    GameObject* currentSelected() const { return _selected.Get(); }
    void SetSelected(GameObject* object) { _selected = Ref<GameObject>(object); }
    // The object holding the press (null when the finger is up).
    GameObject* pressedObject() const { return _press.Get(); }
    bool dragging() const { return _dragging; }

    void RoutePointer(const PointerInput& input) override;
    void RouteScroll(Vec2 position, float delta) override;

    // The nearest object from `start` up with an enabled component implementing T, or null.
    template <class T>
    static GameObject* HandlerOf(GameObject* start) {
        for (GameObject* o = start; o; o = o->parent())
            for (auto& c : o->components())
                if (dynamic_cast<T*>(c.get()) && c->isActiveAndEnabled()) return o;
        return nullptr;
    }

  private:
    // Calls `call` on every enabled T component of `target`; exceptions are logged.
    template <class T, class F>
    static void Send(GameObject* target, F&& call);

    void Press(const PointerInput& input);
    void Move(const PointerInput& input);
    void Release(const PointerInput& input);
    void UpdateHover(GameObject* hit);
    void Fill(PointerEvent& e, Vec2 position);

    UiSystem& _ui;
    bool _down = false;
    bool _dragging = false;
    bool _eligibleForClick = false;
    Vec2 _pressPosition, _lastPosition;
    Ref<GameObject> _press, _drag, _hit, _selected;
    std::vector<Ref<GameObject>> _hovered;  // entered objects, leaf first
    std::vector<Ref<GameObject>> _chain;    // scratch
};

}  // namespace engine
