// The screen as tests and scripts touch it: finger taps and drags injected at canvas points,
// objects found by path and tapped only where a player could, screenshots and the texts shown.
// It works on any engine: `step` runs one frame (the driver's fixed-dt frame, or the
// production runner's real one when a script plays in a window).
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace engine::testkit {

class Screen {
  public:
    Screen(Engine& engine, std::function<void()> step);

    // ---- canvas points: origin top-left, y down, 720 x 1280 ----
    // A finger tap at a canvas point: down, one frame, up, one frame.
    void Tap(float x, float y);
    // A drag from (x1, y1) to (x2, y2): down, `steps` moves one frame apart, up.
    void Drag(float x1, float y1, float x2, float y2, int steps = 10);
    // The outcome of TapObject: false with the reason when the tap could not reach it.
    struct TapResult {
        bool ok = false;
        std::string error;
        explicit operator bool() const { return ok; }
    };
    // Taps the object at `path` (root name first, "Canvas/Popup/Ok") when it is active, on the
    // canvas, inside the masks above it and not covered by another element: at the centre of
    // the part its masks show (a row half scrolled out of its list is tapped on its shown half).
    TapResult TapObject(std::string_view path);
    // The object at `path` in the loaded scenes (active scene first), or null.
    GameObject* FindObject(std::string_view path);
    // The screen now, drawn offscreen at 720 x 1280 (valid until the next capture).
    const Bitmap& Capture();
    // Capture() saved as a PNG; throws std::runtime_error naming the path when it cannot.
    void Screenshot(const std::filesystem::path& path);
    // The texts the screen shows (see UiSystem::VisibleTexts), and whether one contains
    // `fragment`.
    std::vector<std::string> VisibleTexts();
    bool ShowsText(std::string_view fragment);

  private:
    Engine& _screenEngine;
    std::function<void()> _step;
};

}  // namespace engine::testkit
