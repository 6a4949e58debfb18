#include "engine/Runner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"

namespace engine {
namespace {

void SleepThread(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace

Runner::Runner(RunnerOptions options) : _options(std::move(options)) {
    _machine = _options.clock ? std::move(_options.clock) : std::make_unique<SystemClock>();
    _machineSleep = !_options.sleep;
    if (!_options.sleep) _options.sleep = SleepThread;
    EngineOptions eo;
    eo.headless = false;
    eo.seed = _options.seed;
    auto device = std::make_unique<ManualClock>(_options.clockStart.value_or(_machine->Now()));
    _device = device.get();
    eo.clock = std::move(device);
    _engine = std::make_unique<Engine>(std::move(eo));
    Measure();
}

Runner::~Runner() = default;

void Runner::Wait(double seconds) {
    if (seconds > 0) _options.sleep(seconds);
}

void Runner::Measure() {
    const double real = _machine->Monotonic(), wall = _machine->Now();
    if (_lastReal && _lastWall) {
        const double passed = real - *_lastReal;
        _owed += passed;
        // Reading the two clocks a moment apart never differs by a second; a date change does.
        constexpr double kDateChange = 1.0;
        const double moved = (wall - *_lastWall) - passed;
        if (std::abs(moved) > kDateChange) {
            try {
                _device->MoveWall(moved);
            } catch (const std::out_of_range& e) {
                log::Warning(std::string("the machine's date change is not followed: ") + e.what());
            }
        }
    }
    _lastReal = real;
    _lastWall = wall;
}

void Runner::CatchUp() {
    if (_owed > 0) _device->Elapse(_owed);
    _owed = 0;
}

void Runner::WatchWindow() {
    Input& input = _engine->Service<Input>();
    input.Poll();
    if (!input.pending()) return;
    CatchUp();  // coming back, the game reads how long it was away
    input.Dispatch();
}

bool Runner::Frame() {
    Measure();
    if (_engine->paused()) {
        WatchWindow();
        if (_engine->paused()) Wait(_options.backgroundPollSeconds);
        return false;
    }
    const double start = _machine->Monotonic();
    const double longest = _options.maxFrameSeconds;
    double dt = _options.frameSeconds;
    if (_framed) {
        // A stall: the frame is held to the longest one, the device's time runs on in full.
        if (_owed > longest) {
            _device->Elapse(_owed - longest);
            _owed = longest;
        }
        dt = std::clamp(std::round(_owed * 1000) / 1000, 0.001, longest);
    }
    _framed = true;
    const auto frameDt = static_cast<float>(dt);
    _owed -= static_cast<double>(frameDt);
    _engine->Frame(frameDt);
    const Input& input = _engine->Service<Input>();
    if (!_lastInput || input.dispatched() != _inputsSeen || input.pointerHeld()) {
        _inputsSeen = input.dispatched();
        _lastInput = start;
    }
    Renderer* screen = nullptr;
    if (auto* display = _engine->FindService<Display>()) screen = display->renderer();
    if (_machineSleep && screen && !screen->lastFrameChanged() &&
        !_engine->Service<Input>().pending()) {
        // Nothing moved: sleep until the player does something or the timers are due.
        const double left = start + _options.idleWaitSeconds - _machine->Monotonic();
        if (left > 0 && !screen->WaitForEvent(left)) Wait(left);
    } else if (screen && Resting(start, *screen)) {
        // A small change at rest: the next frame comes later, or with the window's next event.
        const double left = start + _options.restFrameSeconds - _machine->Monotonic();
        if (left > 0 && !(_machineSleep && screen->WaitForEvent(left))) Wait(left);
    }
    // Vsync paces the presents; without it (or under a virtual display) never run faster than
    // one frame per frameSeconds, also when the window's events end a wait above early (a
    // mouse moving over the window sends many).
    Wait(start + _options.frameSeconds - _machine->Monotonic());
    return true;
}

bool Runner::Resting(double now, const Renderer& screen) const {
    return (_machineSleep || _options.restOnInjectedSleep) && _lastInput &&
           now - *_lastInput >= _options.restAfterSeconds &&
           screen.lastFrameChangedShare() <= _options.restShare;
}

void Runner::Background(double seconds) {
    _engine->SetPaused(true);
    const double end = _machine->Monotonic() + seconds;
    // The window is still watched: closing it ends the wait, as does bringing it back.
    while (_engine->paused() && !_engine->quitRequested()) {
        const double left = end - _machine->Monotonic();
        if (left <= 0) break;
        Measure();
        WatchWindow();
        Wait(std::min(left, static_cast<double>(_options.backgroundPollSeconds)));
    }
    Measure();
    CatchUp();
    _engine->SetPaused(false);
    Frame();
}

}  // namespace engine
