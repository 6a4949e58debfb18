/*
 * Moves a root object to the target while its child image does the poking, tapping and scaling, so
 * placing and animation do not disturb each other. The Play methods choose the animation and
 * Update works out the whole pose from the clock each frame. A drag goes its own way through
 * UpdateDrag and ignores the style and target.
 */
#include "guide/GuideFinger.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiSystem.h"
#include "guide/GuidePlacement.h"

namespace Game::Logics::Guide {

namespace {

// 0 → 1 → 0 over `period` seconds.
float PingPong(double t, double period) {
    // With a period of 0.6, t = 0.15 gives phase 0.25 and result 0.5, t = 0.3 gives 1, and t =
    // 0.45 gives 0.5 again.
    double phase = std::fmod(t, period) / period;
    return static_cast<float>(phase < 0.5 ? phase * 2 : (1 - phase) * 2);
}

}  // namespace

GuideFinger& GuideFinger::Create(engine::GameObject& parent) {
    engine::GameObject& root = engine::ui::Element(parent, "GuideFinger", {96, 96});
    auto& finger = root.AddComponent<GuideFinger>();
    engine::Image& image = engine::ui::Emoji(root, "Image_Finger", "👆", 88, {28, -40});
    image.raycastTarget = false;
    finger._image = &image.gameObject();
    return finger;
}

void GuideFinger::ShowStyle(int style) {
    _style = style;
}

void GuideFinger::SetDisplayActive(bool active) {
    // Kept as well as applied, because UpdateDrag switches the image on and off itself and must
    // respect this wish.
    _displayActive = active;
    _image->SetActive(active);
}

void GuideFinger::PlayDrag(engine::GameObject& from, engine::GameObject& to) {
    _anim = Anim::Drag;
    // A drag drops the followed target, so a later poke or tap needs a new SetTarget to follow
    // anything.
    _targetTrans = nullptr;
    _dragFrom = engine::Ref<engine::GameObject>(from);
    _dragTo = engine::Ref<engine::GameObject>(to);
    _dragStart = engine::Time::unscaledTime();
    UpdateDrag();
}

void GuideFinger::UpdateDrag() {
    engine::GameObject* from = _dragFrom.Get();
    engine::GameObject* to = _dragTo.Get();
    // Either end may be destroyed during the drag, for instance when an item goes; the finger then
    // hides instead of pointing at nothing.
    if (!from || !to) {
        _image->SetActive(false);
        return;
    }
    auto& ui = engine::Engine::Current().Service<engine::UiSystem>();
    engine::Vec2 a = ui.CanvasRectOf(*from).center(), b = ui.CanvasRectOf(*to).center();
    // One pass lasts 3 * 0.3 + 1.0 = 1.9 s. At 0.45 s the finger is halfway with scale 1, at 0.75
    // s it has arrived with scale 1.15, and from 0.9 s it is hidden until the next pass.
    double t = std::fmod(engine::Time::unscaledTime() - _dragStart, 3 * DragStep + DragRest);
    float scale = 1, move = 0;
    if (t < DragStep) {  // appears at the item, pressing down from 1.3 to 1
        scale = static_cast<float>(1.3 - 0.3 * t / DragStep);
    } else if (t < 2 * DragStep) {  // carries it over
        move = static_cast<float>((t - DragStep) / DragStep);
    } else {  // lets go, growing back to 1.3, then rests unseen
        move = 1;
        scale = static_cast<float>(1 + 0.3 * std::min(1.0, (t - 2 * DragStep) / DragStep));
    }
    _image->SetActive(_displayActive && t < 3 * DragStep);
    GuidePlacement::PlaceAt(gameObject(), {a.x + (b.x - a.x) * move, a.y + (b.y - a.y) * move});
    _image->transform.localPosition = {28, -40, 0};
    _image->transform.localScale = {scale, scale, 1};
}

void GuideFinger::SetTarget(engine::GameObject* target) {
    // Null is ignored and the earlier target stays.
    if (target) _targetTrans = engine::Ref<engine::GameObject>(*target);
}

engine::Vec2 GuideFinger::StyleOffset(int style, engine::Vec2 size, engine::Vec2 pivot) {
    // Distances from the pivot to the right and top edges. A 100 by 60 target with a centred pivot
    // gives 50 and 30, so style 5 returns {50, -30}, its upper right corner.
    float right = (1 - pivot.x) * size.x, top = (1 - pivot.y) * size.y;
    // Canvas y grows downwards: "up" by the top half is a negative y.
    switch (style) {
        case 1:
        case 2:
            return {right, top};
        case 3:
            return {0, -top};
        case 4:
            return {0, top};
        case 5:
            return {right, -top};
        case 6:
            return {-right, top};
        default:
            return {0, 0};
    }
}

void GuideFinger::Update() {
    if (_anim == Anim::Drag) {
        UpdateDrag();
        return;
    }
    if (engine::GameObject* target = _targetTrans.Get()) {
        auto& ui = engine::Engine::Current().Service<engine::UiSystem>();
        engine::RectF r = ui.CanvasRectOf(*target);
        // The pivot is a fraction counted from the bottom up: a rect from y 200 to 260 with
        // pivot.y 0.25 gives 260 - 15 = 245.
        engine::Vec2 pivot = target->rect.pivot;
        // The pivot on the canvas (y down).
        engine::Vec2 at{r.x + pivot.x * r.w, r.bottom() - pivot.y * r.h};
        engine::Vec2 offset = StyleOffset(_style, {r.w, r.h}, pivot);
        GuidePlacement::PlaceAt(gameObject(), {at.x + offset.x, at.y + offset.y});
    }
    engine::Vec3& local = _image->transform.localPosition;
    // Starting from the rest pose each frame keeps the poke's += from adding up and clears the
    // scale a drag left behind.
    local = {28, -40, 0};
    _image->transform.localScale = {1, 1, 1};
    if (_anim == Anim::Poke)  // up by 20 and back, 0.3 s each way, in real time
        local.y += 20 * PingPong(engine::Time::unscaledTime(), 0.6);
    if (_anim == Anim::Tap) {  // to 0.8 and back, 0.5 s each way
        // At a quarter of the 1 s period PingPong gives 0.5, so the scale is 0.9.
        float s = 1 - 0.2f * PingPong(engine::Time::time(), 1.0);
        _image->transform.localScale = {s, s, 1};
    }
}

}  // namespace Game::Logics::Guide
