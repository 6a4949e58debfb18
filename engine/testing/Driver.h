// Drives an engine headless for tests and scripted sessions: fixed-dt frames, a manual
// clock that can be moved, background and foreground, and a capture of every log line.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Bitmap.h"

namespace engine::testkit {

struct DriverOptions {
    double clockStart = 1767225600;           // 2026-01-01 00:00:00 UTC
    std::optional<int> utcOffset = 8 * 3600;  // the tests' zone (UTC+8); empty: the machine's
    bool captureLogs = true;                  // keep every log line for Logged()
    float dt = 1.0f / 60.0f;                  // seconds per stepped frame
    std::uint64_t seed = 1;
};

class Driver {
  public:
    explicit Driver(DriverOptions options = {});
    ~Driver();

    Engine& engine() { return *engine_; }
    ManualClock& clock() { return *clock_; }
    float dt() const { return options_.dt; }

    // Steps `frames` frames of dt.
    void Step(int frames = 1);
    // Steps frames until `seconds` of unscaled frame time have passed.
    void StepSeconds(double seconds);
    // Steps until `done()` holds; false when `maxSeconds` passed first.
    bool StepUntil(const std::function<bool()>& done, double maxSeconds = 30);
    // Moves the device clock only (the user changes the date).
    void MoveClock(double seconds) { clock_->MoveWall(seconds); }
    // Pause, `seconds` pass on the device, resume; then one frame.
    void Background(double seconds);
    // Loads a registered scene and steps until it is active.
    void LoadScene(const std::string& name);

    // ---- the screen (canvas points: origin top-left, y down, 720 x 1280) ----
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
    // Taps the centre of the object at `path` (root name first, "Canvas/Popup/Ok") when it is
    // active, on the canvas and not covered by another element.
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

    // Log lines captured since start (level and text).
    const std::vector<std::pair<log::Level, std::string>>& logs() const { return logs_; }
    bool Logged(std::string_view fragment) const;
    int CountLogged(std::string_view fragment) const;
    void ClearLogs() { logs_.clear(); }

  private:
    DriverOptions options_;
    ManualClock* clock_ = nullptr;
    std::unique_ptr<Engine> engine_;
    std::vector<std::pair<log::Level, std::string>> logs_;
    int sink_ = 0;
};

}  // namespace engine::testkit
