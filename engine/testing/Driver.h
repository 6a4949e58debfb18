// Drives an engine headless for tests and scripted sessions: fixed-dt frames, a manual
// clock that can be moved, background and foreground, the screen (taps, drags, screenshots,
// texts; see Screen.h) and a capture of every log line. The windowed game runs on the
// production runner (engine/Runner.h) instead.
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
#include "engine/testing/Screen.h"

namespace engine::testkit {

struct DriverOptions {
    double clockStart = 1767225600;           // 2026-01-01 00:00:00 UTC
    std::optional<int> utcOffset = 8 * 3600;  // the tests' zone (UTC+8); empty: the machine's
    bool captureLogs = true;                  // keep every log line for Logged()
    float dt = 1.0f / 60.0f;                  // seconds per stepped frame
    std::uint64_t seed = 1;
};

class Driver : public Screen {
  public:
    explicit Driver(DriverOptions options = {});
    ~Driver();

    Engine& engine() { return *_engine; }
    ManualClock& clock() { return *_clock; }
    float dt() const { return _options.dt; }

    // Steps `frames` frames of dt.
    void Step(int frames = 1);
    // Steps one frame of `dt` (a recorded session's frames keep their own dt).
    void StepFrame(float dt) { _engine->Frame(dt); }
    // Steps frames until `seconds` of unscaled frame time have passed.
    void StepSeconds(double seconds);
    // Steps until `done()` holds; false when `maxSeconds` passed first.
    bool StepUntil(const std::function<bool()>& done, double maxSeconds = 30);
    // Moves the device clock only (the user changes the date).
    void MoveClock(double seconds) { _clock->MoveWall(seconds); }
    // Pause, `seconds` pass on the device, resume; then one frame.
    void Background(double seconds);
    // Loads a registered scene and steps until it is active.
    void LoadScene(const std::string& name);

    // Log lines captured since start (level and text).
    const std::vector<std::pair<log::Level, std::string>>& logs() const { return _logs; }
    bool Logged(std::string_view fragment) const;
    int CountLogged(std::string_view fragment) const;
    void ClearLogs() { _logs.clear(); }

  private:
    struct Built {
        std::unique_ptr<Engine> engine;
        ManualClock* clock;
    };
    static Built Build(const DriverOptions& options);
    Driver(DriverOptions options, Built built);

    DriverOptions _options;
    ManualClock* _clock = nullptr;
    std::unique_ptr<Engine> _engine;
    std::vector<std::pair<log::Level, std::string>> _logs;
    int _sink = 0;
};

}  // namespace engine::testkit
