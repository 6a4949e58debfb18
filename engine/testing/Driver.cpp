/*
 * Runs an engine without a window, frame by frame, under a clock the caller moves. The step
 * methods all end in Engine::Frame, and the log sink appends to _logs, which Logged and
 * CountLogged search.
 */
#include "engine/testing/Driver.h"

#include <cmath>
#include <stdexcept>

namespace engine::testkit {

Driver::Built Driver::Build(const DriverOptions& options) {
    auto clock = std::make_unique<ManualClock>(options.clockStart);
    clock->SetFixedUtcOffset(options.utcOffset);
    ManualClock* raw = clock.get();
    EngineOptions eo;
    eo.headless = true;
    eo.seed = options.seed;
    eo.clock = std::move(clock);
    return {std::make_unique<Engine>(std::move(eo)), raw};
}

// Bases are initialised before members, so Build runs first to give Screen a live engine. Moving
// the unique_ptr into _engine afterwards leaves the engine at the same address.
Driver::Driver(DriverOptions options) : Driver(options, Build(options)) {}

// The screen steps this driver's frames; the engine it drives is owned here.
Driver::Driver(DriverOptions options, Built built)
    : Screen(*built.engine, [this] { Step(); }),
      _options(options),
      _clock(built.clock),
      _engine(std::move(built.engine)) {
    if (_options.captureLogs) {
        _sink = log::AddSink(
            [this](log::Level level, const std::string& line) { _logs.emplace_back(level, line); });
    }
}

Driver::~Driver() {
    // The engine goes first so that lines logged during its teardown still reach _logs.
    _engine.reset();
    if (_sink) log::RemoveSink(_sink);
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        _engine->Frame(_options.dt);
}

void Driver::StepSeconds(double seconds) {
    // Rounds up: at dt 1/60, 0.04 seconds is 2.4 frames and steps 3. The 1e-6 absorbs float error:
    // at dt 0.04f, 1 second divides to about 25.0000006 and still steps 25.
    int frames = static_cast<int>(std::ceil(seconds / _options.dt - 1e-6));
    Step(frames);
}

bool Driver::StepUntil(const std::function<bool()>& done, double maxSeconds) {
    double waited = 0;
    // done() is asked before the first frame and again after the last, so a condition that already
    // holds steps nothing.
    while (!done()) {
        if (waited >= maxSeconds) return false;
        Step();
        waited += _options.dt;
    }
    return true;
}

void Driver::Background(double seconds) {
    _engine->SetPaused(true);
    try {
        _clock->Elapse(seconds);
    } catch (const std::out_of_range&) {
        _engine->SetPaused(false);  // a move the clock refuses leaves the game running
        throw;
    }
    _engine->SetPaused(false);
    Step();
}

void Driver::LoadScene(const std::string& name) {
    auto load = _engine->scenes().LoadSceneAsync(name);
    Step();
}

bool Driver::Logged(std::string_view fragment) const {
    return CountLogged(fragment) > 0;
}

int Driver::CountLogged(std::string_view fragment) const {
    int n = 0;
    for (auto& [level, line] : _logs)
        if (line.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine::testkit
