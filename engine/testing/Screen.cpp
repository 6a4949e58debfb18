/*
 * Acts as the finger and eyes of a scripted session: it queues pointer events, runs frames through
 * the step callback so the engine handles them, and reads back the picture and texts. TapObject
 * builds on FindObject and Tap, first checking that a finger could really reach the object and
 * explaining in words when it could not.
 */
#include "engine/testing/Screen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Png.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiSystem.h"

namespace engine::testkit {

Screen::Screen(Engine& engine, std::function<void()> step)
    : _screenEngine(engine), _step(std::move(step)) {}

void Screen::Tap(float x, float y) {
    Input& input = _screenEngine.Service<Input>();
    input.PushPointer(PointerAction::Down, {x, y});
    // The press gets a frame of its own before the release is queued.
    _step();
    input.PushPointer(PointerAction::Up, {x, y});
    _step();
}

void Screen::Drag(float x1, float y1, float x2, float y2, int steps) {
    Input& input = _screenEngine.Service<Input>();
    // At least one move, which also keeps the division below from dividing by zero.
    steps = std::max(1, steps);
    input.PushPointer(PointerAction::Down, {x1, y1});
    _step();
    for (int i = 1; i <= steps; ++i) {
        // From x 0 to 100 in 4 steps the moves land on 25, 50, 75 and 100, so the last is exactly
        // at the end point. The drag takes steps + 2 frames in all.
        float t = static_cast<float>(i) / steps;
        input.PushPointer(PointerAction::Move, {x1 + (x2 - x1) * t, y1 + (y2 - y1) * t});
        _step();
    }
    input.PushPointer(PointerAction::Up, {x2, y2});
    _step();
}

GameObject* Screen::FindObject(std::string_view path) {
    // With the same path in several loaded scenes, the first scene in the list wins.
    for (Scene* scene : _screenEngine.scenes().loadedScenes())
        if (GameObject* o = scene->Find(path)) return o;
    return nullptr;
}

Screen::TapResult Screen::TapObject(std::string_view path) {
    auto fail = [&](std::string why) {
        return TapResult{false, "cannot tap \"" + std::string(path) + "\": " + std::move(why)};
    };
    GameObject* target = FindObject(path);
    if (!target) return fail("no such object");
    if (!target->activeInHierarchy()) return fail("it is inactive");
    UiSystem* ui = _screenEngine.FindService<UiSystem>();
    if (!ui) return fail("there is no canvas");
    // Brings the rectangles up to date with changes made since the last frame.
    ui->Layout();
    RectF r = ui->CanvasRectOf(*target);
    if (r.empty()) return fail("it has no size on screen");
    // A mask above it (a scroll list's window) shows only part of it: a finger taps what is
    // shown, and nothing where the object is scrolled out of the window.
    for (const GameObject* p = target->parent(); p; p = p->parent()) {
        const auto* mask = p->GetComponent<RectMask>();
        if (!mask || !mask->enabled()) continue;
        // An object spanning x 0 to 100 under a window spanning 60 to 200 shrinks to 60 to 100, so
        // the tap goes to 80 rather than the hidden 50. Nested masks narrow it further.
        r = RectF::Intersect(r, ui->CanvasRectOf(*p));
        if (r.empty())
            return fail("it is outside its visible area, the window of \"" + p->Path() +
                        "\" (scroll it into view first)");
    }
    Vec2 c = r.center();
    if (c.x < 0 || c.y < 0 || c.x >= kCanvasSize.x || c.y >= kCanvasSize.y)
        return fail("its centre is off the screen");
    GameObject* hit = ui->Raycast(c).object.Get();
    if (!hit) return fail("nothing catches a tap there");
    auto under = [](const GameObject* a, const GameObject* b) {
        for (const GameObject* o = a; o; o = o->parent())
            if (o == b) return true;
        return false;
    };
    // Either direction counts: a label inside the target button may catch the tap, or the target
    // may be a label whose parent button catches it.
    if (!under(hit, target) && !under(target, hit))
        return fail("\"" + hit->Path() + "\" is on top of it");
    Tap(c.x, c.y);
    // Success means the tap was delivered at a reachable point, not that something reacted to it.
    return {true, {}};
}

const Bitmap& Screen::Capture() {
    return _screenEngine.Service<Display>().Capture();
}

void Screen::Screenshot(const std::filesystem::path& path) {
    png::Save(Capture(), path);
}

std::vector<std::string> Screen::VisibleTexts() {
    UiSystem* ui = _screenEngine.FindService<UiSystem>();
    // Without a UI system there is simply no text, which is not an error.
    return ui ? ui->VisibleTexts() : std::vector<std::string>{};
}

bool Screen::ShowsText(std::string_view fragment) {
    for (auto& t : VisibleTexts())
        if (t.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine::testkit
