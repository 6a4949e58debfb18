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

Runner::Runner(RunnerOptions options) : options_(std::move(options)) {
    if (!options_.clock) options_.clock = std::make_unique<SystemClock>();
    machineSleep_ = !options_.sleep;
    if (!options_.sleep) options_.sleep = SleepThread;
    if (options_.clockStart) options_.clock->MoveWall(*options_.clockStart - options_.clock->Now());
    EngineOptions eo;
    eo.headless = false;
    eo.seed = options_.seed;
    eo.clock = std::move(options_.clock);
    engine_ = std::make_unique<Engine>(std::move(eo));
}

Runner::~Runner() = default;

void Runner::Wait(double seconds) {
    if (seconds > 0) options_.sleep(seconds);
}

bool Runner::Frame() {
    if (engine_->paused()) {
        engine_->Service<Input>().Dispatch();
        lastFrame_.reset();
        if (engine_->paused()) Wait(options_.backgroundPollSeconds);
        return false;
    }
    const double start = clock().Monotonic();
    double dt = options_.frameSeconds;
    if (lastFrame_)
        dt = std::clamp(start - *lastFrame_, 0.001, static_cast<double>(options_.maxFrameSeconds));
    lastFrame_ = start;
    engine_->Frame(static_cast<float>(dt));
    Renderer* screen = nullptr;
    if (auto* display = engine_->FindService<Display>()) screen = display->renderer();
    if (machineSleep_ && screen && !screen->lastFrameChanged() &&
        !engine_->Service<Input>().pending()) {
        // Nothing moved: sleep until the player does something or the timers are due.
        const double left = start + options_.idleWaitSeconds - clock().Monotonic();
        if (left > 0 && !screen->WaitForEvent(left)) Wait(left);
        return true;
    }
    // Vsync paces the presents; without it (or under a virtual display) never run faster than
    // one frame per frameSeconds.
    Wait(start + options_.frameSeconds - clock().Monotonic());
    return true;
}

void Runner::Background(double seconds) {
    engine_->SetPaused(true);
    const double end = clock().Monotonic() + seconds;
    // The window is still watched: closing it ends the wait, as does bringing it back.
    while (engine_->paused() && !engine_->quitRequested()) {
        const double left = end - clock().Monotonic();
        if (left <= 0) break;
        engine_->Service<Input>().Dispatch();
        Wait(std::min(left, static_cast<double>(options_.backgroundPollSeconds)));
    }
    engine_->SetPaused(false);
    lastFrame_.reset();
    Frame();
}

}  // namespace engine
