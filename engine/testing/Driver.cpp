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

Driver::Driver(DriverOptions options) : Driver(options, Build(options)) {}

// The screen steps this driver's frames; the engine it drives is owned here.
Driver::Driver(DriverOptions options, Built built)
    : Screen(*built.engine, [this] { Step(); }),
      options_(options),
      clock_(built.clock),
      engine_(std::move(built.engine)) {
    if (options_.captureLogs) {
        sink_ = log::AddSink(
            [this](log::Level level, const std::string& line) { logs_.emplace_back(level, line); });
    }
}

Driver::~Driver() {
    engine_.reset();
    if (sink_) log::RemoveSink(sink_);
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        engine_->Frame(options_.dt);
}

void Driver::StepSeconds(double seconds) {
    int frames = static_cast<int>(std::ceil(seconds / options_.dt - 1e-6));
    Step(frames);
}

bool Driver::StepUntil(const std::function<bool()>& done, double maxSeconds) {
    double waited = 0;
    while (!done()) {
        if (waited >= maxSeconds) return false;
        Step();
        waited += options_.dt;
    }
    return true;
}

void Driver::Background(double seconds) {
    engine_->SetPaused(true);
    try {
        clock_->Elapse(seconds);
    } catch (const std::out_of_range&) {
        engine_->SetPaused(false);  // a move the clock refuses leaves the game running
        throw;
    }
    engine_->SetPaused(false);
    Step();
}

void Driver::LoadScene(const std::string& name) {
    auto load = engine_->scenes().LoadSceneAsync(name);
    Step();
}

bool Driver::Logged(std::string_view fragment) const {
    return CountLogged(fragment) > 0;
}

int Driver::CountLogged(std::string_view fragment) const {
    int n = 0;
    for (auto& [level, line] : logs_)
        if (line.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine::testkit
