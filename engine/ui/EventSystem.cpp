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
            throw;
        } catch (const std::exception& e) {
            log::Exception(e);
        }
    }
}

EventSystem::EventSystem(UiSystem& ui) : ui_(ui) {
    hovered_.reserve(16);
    chain_.reserve(16);
}

void EventSystem::Fill(PointerEvent& e, Vec2 position) {
    UiSystem::Hit hit = ui_.Raycast(position);
    hit_ = hit.object;
    e.position = position;
    e.pressPosition = pressPosition_;
    e.delta = position - lastPosition_;
    e.worldPosition = hit.world;
    e.hit = hit.object;
    e.pressed = press_;
    e.dragged = drag_;
    e.dragging = dragging_;
}

void EventSystem::UpdateHover(GameObject* hit) {
    // The new chain: the hit and its parents.
    chain_.clear();
    for (GameObject* o = hit; o; o = o->parent())
        chain_.emplace_back(o);
    PointerEvent e;
    e.position = lastPosition_;
    e.pressPosition = pressPosition_;
    e.hit = Ref<GameObject>(hit);
    e.pressed = press_;
    e.dragged = drag_;
    e.dragging = dragging_;
    // Exit what is no longer under the finger (leaf first), then enter what is new.
    for (auto& h : hovered_) {
        GameObject* o = h.Get();
        if (!o) continue;
        if (std::find(chain_.begin(), chain_.end(), h) == chain_.end())
            Send<IPointerExitHandler>(o, [&](IPointerExitHandler& x) { x.OnPointerExit(e); });
    }
    for (auto& c : chain_) {
        GameObject* o = c.Get();
        if (!o) continue;
        if (std::find(hovered_.begin(), hovered_.end(), c) == hovered_.end())
            Send<IPointerEnterHandler>(o, [&](IPointerEnterHandler& x) { x.OnPointerEnter(e); });
    }
    hovered_.swap(chain_);
}

void EventSystem::RoutePointer(const PointerInput& input) {
    switch (input.action) {
        case PointerAction::Down:
            if (down_) Release(input);  // a press without a release: end the old one first
            Press(input);
            break;
        case PointerAction::Move:
            if (down_) Move(input);
            break;
        case PointerAction::Up:
            if (down_) Release(input);
            break;
    }
}

void EventSystem::Press(const PointerInput& input) {
    ui_.Layout();
    down_ = true;
    dragging_ = false;
    eligibleForClick_ = true;
    pressPosition_ = lastPosition_ = input.position;
    press_.Reset();
    drag_.Reset();
    PointerEvent e;
    Fill(e, input.position);
    GameObject* hit = hit_.Get();
    UpdateHover(hit);

    GameObject* selectable = HandlerOf<ISelectHandler>(hit);
    selected_ = Ref<GameObject>(selectable);
    if (selectable) Send<ISelectHandler>(selectable, [](ISelectHandler& h) { h.OnSelect(); });

    drag_ = Ref<GameObject>(HandlerOf<IDragHandler>(hit));
    e.dragged = drag_;
    if (GameObject* d = drag_.Get())
        Send<IInitializePotentialDragHandler>(
            d, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });

    GameObject* downTarget = HandlerOf<IPointerDownHandler>(hit);
    GameObject* pressTarget = downTarget ? downTarget : HandlerOf<IPointerClickHandler>(hit);
    press_ = Ref<GameObject>(pressTarget);
    e.pressed = press_;
    if (downTarget)
        Send<IPointerDownHandler>(downTarget, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
}

void EventSystem::Move(const PointerInput& input) {
    if (input.position == lastPosition_ && !dragging_) return;
    PointerEvent e;
    Fill(e, input.position);
    UpdateHover(hit_.Get());
    GameObject* drag = drag_.Get();
    if (drag && !dragging_ && (input.position - pressPosition_).Length() >= dragThreshold) {
        dragging_ = true;
        e.dragging = true;
        // Begin from the press point, so a drag starts where the finger went down.
        PointerEvent begin = e;
        begin.position = pressPosition_;
        begin.delta = {};
        Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(begin); });
        // The press goes to the drag: it is released now and cannot click.
        if (GameObject* press = press_.Get(); press && press != drag) {
            Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
            press_.Reset();
            e.pressed = press_;
        }
        eligibleForClick_ = false;
    }
    if (dragging_)
        if (GameObject* d = drag_.Get())
            Send<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(e); });
    lastPosition_ = input.position;
}

void EventSystem::Release(const PointerInput& input) {
    if (input.position != lastPosition_) Move({PointerAction::Move, input.position});
    PointerEvent e;
    Fill(e, input.position);
    GameObject* hit = hit_.Get();
    GameObject* press = press_.Get();
    if (press) Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    if (press && eligibleForClick_ && HandlerOf<IPointerClickHandler>(hit) == press)
        Send<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    if (dragging_) {
        if (GameObject* dropTarget = HandlerOf<IDropHandler>(hit))
            Send<IDropHandler>(dropTarget, [&](IDropHandler& h) { h.OnDrop(e); });
        if (GameObject* d = drag_.Get())
            Send<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    }
    down_ = false;
    dragging_ = false;
    eligibleForClick_ = false;
    press_.Reset();
    drag_.Reset();
    UpdateHover(nullptr);  // a lifted finger is over nothing
}

void EventSystem::RouteScroll(Vec2 position, float delta) {
    ui_.Layout();
    PointerEvent e;
    Fill(e, position);
    e.delta = {};
    e.scrollDelta = delta;
    if (GameObject* target = HandlerOf<IScrollHandler>(hit_.Get()))
        Send<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(e); });
}

}  // namespace engine
