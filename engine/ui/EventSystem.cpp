/*
 * Turns raw pointer input into handler calls on UI objects. RoutePointer tracks one finger and
 * hands each action to Press, Move or Release; these use Fill to raycast and build the event,
 * UpdateHover for exits and enters, and Send to reach the components. The press and drag targets
 * picked in Press are kept as Refs until Release, and later steps read them again because handlers
 * run in between. Fill leaves its raycast result in _hit for its callers to read.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/UiSystem.h"

namespace engine {

template <class T, class F>
void EventSystem::Send(GameObject* target, F&& call) {
    if (!target) return;
    Ref<GameObject> alive(target);
    const auto& comps = target->components();
    for (std::size_t i = 0; i < comps.size() && alive; ++i) {
        Component* c = comps[i].get();
        auto* h = dynamic_cast<T*>(c);
        if (!h || !c->isActiveAndEnabled()) continue;
        try {
            call(*h);
        } catch (const ContentError&) {
            // The first matching catch wins, so this one stands ahead of the general one: content
            // errors leave the routing and reach the caller.
            throw;
        } catch (const std::exception& e) {
            log::Exception(e);
        }
    }
}

EventSystem::EventSystem(UiSystem& ui) : _ui(ui) {
    _hovered.reserve(16);
    _chain.reserve(16);
}

void EventSystem::Fill(PointerEvent& e, Vec2 position) {
    UiSystem::Hit hit = _ui.Raycast(position);
    _hit = hit.object;
    e.position = position;
    e.pressPosition = _pressPosition;
    // Measured from the last handled position, so Move stores the new _lastPosition only at its
    // end. Press stores it before calling Fill and gets a zero delta.
    e.delta = position - _lastPosition;
    e.worldPosition = hit.world;
    e.hit = hit.object;
    e.pressed = _press;
    e.dragged = _drag;
    e.dragging = _dragging;
}

// Compares the old and new chains, so shared parents get no event: going from icon, button, panel
// to label, panel exits icon and button and enters label. A null hit gives an empty chain and
// exits everything.
void EventSystem::UpdateHover(GameObject* hit) {
    // The new chain: the hit and its parents.
    _chain.clear();
    for (GameObject* o = hit; o; o = o->parent())
        _chain.emplace_back(o);
    PointerEvent e;
    e.position = _lastPosition;
    e.pressPosition = _pressPosition;
    e.hit = Ref<GameObject>(hit);
    e.pressed = _press;
    e.dragged = _drag;
    e.dragging = _dragging;
    // Exit what is no longer under the finger (leaf first), then enter what is new.
    for (auto& h : _hovered) {
        GameObject* o = h.Get();
        if (!o) continue;
        if (std::find(_chain.begin(), _chain.end(), h) == _chain.end())
            Send<IPointerExitHandler>(o, [&](IPointerExitHandler& x) { x.OnPointerExit(e); });
    }
    for (auto& c : _chain) {
        GameObject* o = c.Get();
        if (!o) continue;
        if (std::find(_hovered.begin(), _hovered.end(), c) == _hovered.end())
            Send<IPointerEnterHandler>(o, [&](IPointerEnterHandler& x) { x.OnPointerEnter(e); });
    }
    // The new chain becomes the hovered list, and the old vector keeps its capacity as the next
    // scratch.
    _hovered.swap(_chain);
}

void EventSystem::RoutePointer(const PointerInput& input) {
    switch (input.action) {
        case PointerAction::Down:
            if (_down) Release(input);  // a press without a release: end the old one first
            Press(input);
            break;
        case PointerAction::Move:
            if (_down) Move(input);
            break;
        case PointerAction::Up:
            if (_down) Release(input);
            break;
    }
}

void EventSystem::Press(const PointerInput& input) {
    // Rects must be current before the raycast, or the press could hit an element's old place.
    _ui.Layout();
    _down = true;
    _dragging = false;
    _eligibleForClick = true;
    _pressPosition = _lastPosition = input.position;
    _press.Reset();
    _drag.Reset();
    PointerEvent e;
    Fill(e, input.position);
    GameObject* hit = _hit.Get();
    UpdateHover(hit);

    GameObject* selectable = HandlerOf<ISelectHandler>(hit);
    // A press with no selectable under it clears the selection.
    _selected = Ref<GameObject>(selectable);
    if (selectable) Send<ISelectHandler>(selectable, [](ISelectHandler& h) { h.OnSelect(); });

    _drag = Ref<GameObject>(HandlerOf<IDragHandler>(hit));
    e.dragged = _drag;
    if (GameObject* d = _drag.Get())
        Send<IInitializePotentialDragHandler>(
            d, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });

    GameObject* downTarget = HandlerOf<IPointerDownHandler>(hit);
    GameObject* pressTarget = downTarget ? downTarget : HandlerOf<IPointerClickHandler>(hit);
    // Stored before OnPointerDown is sent, so a handler that asks pressedObject() already sees
    // itself.
    _press = Ref<GameObject>(pressTarget);
    e.pressed = _press;
    if (downTarget)
        Send<IPointerDownHandler>(downTarget, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
}

void EventSystem::Move(const PointerInput& input) {
    // A still finger is ignored until a drag is running; from then on each move is sent.
    if (input.position == _lastPosition && !_dragging) return;
    PointerEvent e;
    Fill(e, input.position);
    UpdateHover(_hit.Get());
    GameObject* drag = _drag.Get();
    // With a threshold of 8, a finger that went from (0, 0) to (5, 6) has moved 7.8 and waits; at
    // (6, 6) it has moved 8.5 and the drag begins.
    if (drag && !_dragging && (input.position - _pressPosition).Length() >= dragThreshold) {
        _dragging = true;
        e.dragging = true;
        // Begin from the press point, so a drag starts where the finger went down.
        PointerEvent begin = e;
        begin.position = _pressPosition;
        begin.delta = {};
        Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(begin); });
        // The press goes to the drag: it is released now and cannot click.
        if (GameObject* press = _press.Get(); press && press != drag) {
            Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
            _press.Reset();
            e.pressed = _press;
        }
        // Also covers an object that is both press and drag target: it keeps the press and gets
        // PointerUp at release, but no click.
        _eligibleForClick = false;
    }
    if (_dragging)
        if (GameObject* d = _drag.Get())
            Send<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(e); });
    _lastPosition = input.position;
}

void EventSystem::Release(const PointerInput& input) {
    // A release at a new place is first handled as a move, which can still begin a drag or take
    // the press away; the targets are therefore read after it.
    if (input.position != _lastPosition) Move({PointerAction::Move, input.position});
    PointerEvent e;
    Fill(e, input.position);
    GameObject* hit = _hit.Get();
    GameObject* press = _press.Get();
    if (press) Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // The hit is resolved to its click handler before comparing, so pressing a button's icon and
    // releasing on its label still clicks.
    if (press && _eligibleForClick && HandlerOf<IPointerClickHandler>(hit) == press)
        Send<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    if (_dragging) {
        if (GameObject* dropTarget = HandlerOf<IDropHandler>(hit))
            Send<IDropHandler>(dropTarget, [&](IDropHandler& h) { h.OnDrop(e); });
        if (GameObject* d = _drag.Get())
            Send<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    }
    // Cleared after the handlers have run, so during drop and end drag dragging() is still true.
    _down = false;
    _dragging = false;
    _eligibleForClick = false;
    _press.Reset();
    _drag.Reset();
    UpdateHover(nullptr);  // a lifted finger is over nothing
}

void EventSystem::RouteScroll(Vec2 position, float delta) {
    _ui.Layout();
    PointerEvent e;
    Fill(e, position);
    // Fill measured the distance from the last press or move, which means nothing for a wheel.
    e.delta = {};
    e.scrollDelta = delta;
    if (GameObject* target = HandlerOf<IScrollHandler>(_hit.Get()))
        Send<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(e); });
}

}  // namespace engine
