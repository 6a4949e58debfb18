#include "engine/Runner.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/input/Input.h"
#include "engine/render/Display.h"

namespace engine {
namespace {

void SleepThread(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace

Runner::Runner(RunnerOptions options) : _options(std::move(options)) {
    if (!_options.clock) _options.clock = std::make_unique<SystemClock>();
    _machineSleep = !_options.sleep;
    if (!_options.sleep) _options.sleep = SleepThread;
    if (_options.clockStart) _options.clock->MoveWall(*_options.clockStart - _options.clock->Now());
    EngineOptions eo;
    eo.headless = false;
    eo.seed = _options.seed;
    eo.clock = std::move(_options.clock);
    _engine = std::make_unique<Engine>(std::move(eo));
}

Runner::~Runner() = default;

void Runner::Wait(double seconds) {
    if (seconds > 0) _options.sleep(seconds);
}

bool Runner::Frame() {
    if (_engine->paused()) {
        _engine->Service<Input>().Dispatch();
        _lastFrame.reset();
        if (_engine->paused()) Wait(_options.backgroundPollSeconds);
        return false;
    }
    const double start = clock().Monotonic();
    double dt = _options.frameSeconds;
    if (_lastFrame)
        dt = std::clamp(start - *_lastFrame, 0.001, static_cast<double>(_options.maxFrameSeconds));
    _lastFrame = start;
    _engine->Frame(static_cast<float>(dt));
    Renderer* screen = nullptr;
    if (auto* display = _engine->FindService<Display>()) screen = display->renderer();
    if (_machineSleep && screen && !screen->lastFrameChanged() &&
        !_engine->Service<Input>().pending()) {
        // Nothing moved: sleep until the player does something or the timers are due.
        const double left = start + _options.idleWaitSeconds - clock().Monotonic();
        if (left > 0 && !screen->WaitForEvent(left)) Wait(left);
        return true;
    }
    // Vsync paces the presents; without it (or under a virtual display) never run faster than
    // one frame per frameSeconds.
    Wait(start + _options.frameSeconds - clock().Monotonic());
    return true;
}

void Runner::Background(double seconds) {
    _engine->SetPaused(true);
    const double end = clock().Monotonic() + seconds;
    // The window is still watched: closing it ends the wait, as does bringing it back.
    while (_engine->paused() && !_engine->quitRequested()) {
        const double left = end - clock().Monotonic();
        if (left <= 0) break;
        _engine->Service<Input>().Dispatch();
        Wait(std::min(left, static_cast<double>(_options.backgroundPollSeconds)));
    }
    _engine->SetPaused(false);
    _lastFrame.reset();
    Frame();
}

}  // namespace engine
