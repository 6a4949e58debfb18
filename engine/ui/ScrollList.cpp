/*
 * Moves a content object inside a viewport by drag, wheel, glide and spring. Everything works in
 * the viewport's local units: UpdateBounds refreshes both rects, CalculateOffset tells how far the
 * content is from covering the view, and SetContentPosition writes the result. The drag handlers
 * place the content directly from the pointer, while Update samples the speed during a drag and
 * uses it for the glide afterwards. The bounds are cached, so they must be refreshed before an
 * offset is computed from them. Update also reports changes of the normalised position.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Turns a pull past an end into a smaller visible one that approaches `viewSize` but does not
// reach it. With a view of 400, a pull of 100 gives (1 - 1 / 1.1375) * 400, about 48. The sign of
// `over` is kept.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.f : 1.f);
}

// A critically damped spring towards `target` (the usual game-maths smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // The step reached or passed the target, from whichever side it came: land exactly on it and
    // stop, so the spring does not swing back.
    if ((originalTo - current > 0) == (out > originalTo)) {
        out = originalTo;
        velocity = dt > 0 ? (out - originalTo) / dt : 0;
    }
    return out;
}

}  // namespace

GameObject& ScrollList::View() const {
    GameObject* v = viewport.Get();
    return v ? *v : gameObject();
}

void ScrollList::Awake() {
    EnsureMask();
}

void ScrollList::EnsureMask() {
    // The viewport may be assigned after the list is added, so this runs again later (every
    // frame: the mask is looked up by its role, without a dynamic_cast).
    GameObject* view = viewport.Get();
    // Without a viewport of its own the list masks its own object, the same fallback as View().
    GameObject& masked = view ? *view : gameObject();
    if (!masked.UiParts()[static_cast<std::size_t>(UiRole::RectMask)])
        masked.AddComponent<RectMask>();
}

void ScrollList::UpdateBounds() {
    GameObject* c = content.Get();
    UiFrame vf = UiFrame::Of(View());
    // World point to viewport units, measured from the viewport's pivot. A zero scale counts as 1
    // to avoid dividing by zero.
    auto local = [&](Vec2 w) {
        return Vec2{(w.x - vf.pivotWorld.x) / (vf.scale.x == 0 ? 1 : vf.scale.x),
                    (w.y - vf.pivotWorld.y) / (vf.scale.y == 0 ? 1 : vf.scale.y)};
    };
    _view = {local(vf.Min()), local(vf.Max())};
    // With the content equal to the view there is no offset to correct and nothing hidden to
    // scroll.
    if (!c) {
        _content = _view;
        return;
    }
    UiFrame cf = UiFrame::Of(*c);
    _content = {local(cf.Min()), local(cf.Max())};
    // Content smaller than the view is treated as view-sized, placed by its pivot.
    Vec2 size = _content.size(), vs = _view.size();
    for (int axis = 0; axis < 2; ++axis) {
        float s = axis == 0 ? size.x : size.y, v = axis == 0 ? vs.x : vs.y;
        if (s >= v) continue;
        float pivot = axis == 0 ? c->rect.pivot.x : c->rect.pivot.y;
        float excess = v - s;
        float& mn = axis == 0 ? _content.min.x : _content.min.y;
        float& mx = axis == 0 ? _content.max.x : _content.max.y;
        // A content of 200 in a view of 300 has an excess of 100. With pivot y 1 all of it goes
        // below, so the content rests at the top; with 0.5 it is split 50 and 50.
        mn -= excess * pivot;
        mx += excess * (1 - pivot);
    }
}

// Returns the correction that makes the content cover the view again after a move by `delta`, zero
// if it still does. With the view's minimum at 0 and the content's moved to 40, the offset is -40.
// UpdateBounds makes the content at least view-sized, so a gap can open on only one side of an
// axis, and one `else if` is enough.
Vec2 ScrollList::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == ScrollMovement::Unrestricted) return offset;
    Vec2 mn = _content.min + delta, mx = _content.max + delta;
    if (horizontal) {
        if (mn.x > _view.min.x)
            offset.x = _view.min.x - mn.x;
        else if (mx.x < _view.max.x)
            offset.x = _view.max.x - mx.x;
    }
    if (vertical) {
        if (mn.y > _view.min.y)
            offset.y = _view.min.y - mn.y;
        else if (mx.y < _view.max.y)
            offset.y = _view.max.y - mx.y;
    }
    return offset;
}

// Gives the pointer in the same units as the bounds, so differences between two cursors can be
// added to the content's position.
Vec2 ScrollList::LocalCursor(const PointerEvent& e) const {
    GameObject& v = View();
    Vec2 world = Engine::Current().Service<UiSystem>().CanvasToWorld(v, e.position);
    UiFrame vf = UiFrame::Of(v);
    return {(world.x - vf.pivotWorld.x) / (vf.scale.x == 0 ? 1 : vf.scale.x),
            (world.y - vf.pivotWorld.y) / (vf.scale.y == 0 ? 1 : vf.scale.y)};
}

Vec2 ScrollList::ContentPosition() const {
    GameObject* c = content.Get();
    return c ? c->transform.localPosition.xy() : Vec2{};
}

// An axis that is switched off keeps its coordinate, whatever `p` holds. The bounds are refreshed
// so that the next offset starts from the new place.
void ScrollList::SetContentPosition(Vec2 p) {
    GameObject* c = content.Get();
    if (!c) return;
    Vec3& lp = c->transform.localPosition;
    if (horizontal) lp.x = p.x;
    if (vertical) lp.y = p.y;
    UpdateBounds();
}

void ScrollList::OnInitializePotentialDrag(const PointerEvent&) {
    // Stops a glide that is still running, so a new drag does not start with its speed.
    _velocity = {};
}

void ScrollList::OnBeginDrag(const PointerEvent& e) {
    if (!isActiveAndEnabled()) return;
    UpdateBounds();
    // Each OnDrag measures from these two starting points and not from the previous event, so
    // rounding and rubber resistance do not add up during a drag.
    _pointerStart = LocalCursor(e);
    _contentStart = ContentPosition();
    _dragging = true;
}

void ScrollList::OnDrag(const PointerEvent& e) {
    if (!_dragging || !isActiveAndEnabled()) return;
    UpdateBounds();
    Vec2 delta = LocalCursor(e) - _pointerStart;
    Vec2 position = _contentStart + delta;
    Vec2 offset = CalculateOffset(position - ContentPosition());
    position = position + offset;
    // The position has just been pulled back fully to the end; this lets part of the pull through
    // again. Pulled 100 past the end of a 400 view, the offset is -100 and the content shows about
    // 48 past it.
    if (movementType == ScrollMovement::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, _view.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, _view.size().y);
    }
    SetContentPosition(position);
}

void ScrollList::OnEndDrag(const PointerEvent&) {
    // The velocity is kept, as Update uses it to glide on.
    _dragging = false;
}

void ScrollList::OnScroll(const PointerEvent& e) {
    if (!isActiveAndEnabled()) return;
    UpdateBounds();
    Vec2 delta{0, -e.scrollDelta};
    // The wheel drives the horizontal axis only in a list that does not scroll vertically.
    if (!vertical && horizontal) delta = {e.scrollDelta, 0};
    Vec2 position = ContentPosition() + delta * scrollSensitivity;
    // Only Clamped is held at the ends here; an Elastic list may be pushed past one and is brought
    // back by Update.
    if (movementType == ScrollMovement::Clamped)
        position = position + CalculateOffset(position - ContentPosition());
    SetContentPosition(position);
    _scrolling = true;
}

void ScrollList::Update() {
    EnsureMask();
    if (!content) return;
    float dt = Engine::Current().unscaledDeltaTime();
    UpdateBounds();
    Vec2 offset = CalculateOffset({});
    // A list at rest inside its ends skips the move. During a drag the handlers own the position,
    // so neither spring nor glide may act.
    if (!_dragging && dt > 0 && (offset != Vec2{} || _velocity != Vec2{})) {
        Vec2 position = ContentPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& p = axis == 0 ? position.x : position.y;
            float& v = axis == 0 ? _velocity.x : _velocity.y;
            float o = axis == 0 ? offset.x : offset.y;
            if (movementType == ScrollMovement::Elastic && o != 0) {
                // Right after a wheel step the spring is three times slower, 0.3 seconds at the
                // default elasticity. The flag is cleared at the end of this Update.
                float smooth = _scrolling ? elasticity * 3 : elasticity;
                p = SmoothDamp(p, p + o, v, smooth, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // Raising the rate to `dt` makes the slowdown independent of the frame rate: at
                // 0.135, a speed of 1000 is 135 after one second, however many frames that took.
                // Below 1 it is cut to zero, since the decay alone would go on almost endlessly.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        // The glide step can carry the content past an end, so the new position is pulled back
        // before it is written.
        if (movementType == ScrollMovement::Clamped) {
            UpdateBounds();
            position = position + CalculateOffset(position - ContentPosition());
        }
        SetContentPosition(position);
    }
    if (_dragging && inertia && dt > 0) {
        // The speed of the last frame is blended in to smooth out uneven pointer events: a frame
        // of 0.016 seconds moves the velocity 16% of the way, one of 0.1 or longer replaces it.
        Vec2 fresh = (ContentPosition() - _prevPosition) * (1 / dt);
        float k = std::min(1.0f, dt * 10);
        _velocity = _velocity + (fresh - _velocity) * k;
    }
    if (!horizontal) _velocity.x = 0;
    if (!vertical) _velocity.y = 0;
    // Stored after all moves of this frame, so the next drag sample spans exactly one Update.
    _prevPosition = ContentPosition();
    Vec2 n = normalizedPosition();
    if (n != _prevNormalized) {
        // The starting value of -1, -1 stands for no position yet, so the first one is stored
        // without telling the listeners.
        if (_prevNormalized != Vec2{-1, -1}) onValueChanged.Invoke(n);
        _prevNormalized = n;
    }
    _scrolling = false;
}

Vec2 ScrollList::normalizedPosition() {
    UpdateBounds();
    auto axis = [&](int a) {
        float vmin = a == 0 ? _view.min.x : _view.min.y;
        float cmin = a == 0 ? _content.min.x : _content.min.y;
        float hidden =
            (a == 0 ? _content.size().x - _view.size().x : _content.size().y - _view.size().y);
        // Content that fits has no range to divide by, so the answer is just one end or the other.
        if (hidden <= 0.001f) return vmin > cmin + 0.001f ? 1.0f : 0.0f;
        // With a view from 0 to 300 and content from -150 to 450, 300 is hidden and the position
        // is 150 / 300 = 0.5.
        return (vmin - cmin) / hidden;
    };
    return {axis(0), axis(1)};
}

void ScrollList::SetAxis(int a, float value) {
    UpdateBounds();
    float hidden = a == 0 ? _content.size().x - _view.size().x : _content.size().y - _view.size().y;
    float vmin = a == 0 ? _view.min.x : _view.min.y;
    float cmin = a == 0 ? _content.min.x : _content.min.y;
    // The inverse of normalizedPosition: with 300 hidden and the view starting at 0, a value of
    // 0.25 puts the content's minimum at -75. The value is not clamped, so one outside 0..1 goes
    // past an end.
    float target = vmin - value * hidden;
    Vec2 p = ContentPosition();
    (a == 0 ? p.x : p.y) += target - cmin;
    GameObject* c = content.Get();
    if (!c) return;
    // Written directly and not through SetContentPosition, so it also works on an axis the user
    // cannot scroll.
    if (a == 0)
        c->transform.localPosition.x = p.x;
    else
        c->transform.localPosition.y = p.y;
    UpdateBounds();
}

void ScrollList::SetNormalizedPosition(Vec2 value) {
    SetAxis(0, value.x);
    SetAxis(1, value.y);
}

}  // namespace engine
