// The Scheduler's frame pass over 10,000 live timers.
//
// Target: under 0.5 ms per pass, and no allocation in the pass itself once warm. Timeouts that
// fire are re-added by their own callback (as game code re-arms a delay), so the count stays at
// 10,000; what those re-adds allocate is reported separately ("allocs/re-add").
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/alloc_counter.h"
#include "engine/testing/Driver.h"
#include "kit/timer/Scheduler.h"

namespace {

constexpr int kTimers = 10000;
constexpr int kWarmFrames = 600;  // ten seconds: every timer has fired at least once

std::uint64_t g_fired = 0;
std::uint64_t g_readds = 0;

// A timeout that arms itself again when it fires; two words, like a game lambda [this, x].
struct Rearm {
    ZRKit::Scheduler* scheduler;
    float seconds;
    void operator()() const {
        ++g_readds;
        scheduler->AddTimeout(seconds, *this);
    }
};

engine::testkit::DriverOptions Quiet() {
    engine::testkit::DriverOptions options;
    options.captureLogs = false;
    return options;
}

// Fills the Scheduler with `intervals` intervals and the rest as re-armed timeouts, with
// periods spread over 0.1 .. 5 s so a few fire every frame.
ZRKit::Scheduler& Fill(engine::testkit::Driver& driver, int intervals) {
    engine::log::SetStderr(false);
    auto& scheduler = *ZRKit::Scheduler::Instance();
    for (int i = 0; i < kTimers; ++i) {
        const float period = 0.1f + static_cast<float>(i % 50) * 0.1f;
        if (i < intervals)
            scheduler.AddInterval(period, [] { ++g_fired; });
        else
            scheduler.AddTimeout(period, Rearm{&scheduler, period});
    }
    driver.Step(kWarmFrames);  // also sets the frame time the pass reads
    return scheduler;
}

void Report(benchmark::State& state, ZRKit::Scheduler& scheduler, std::uint64_t allocsBefore,
            std::uint64_t readdsBefore) {
    const auto allocs = mr_bench::AllocCount() - allocsBefore;
    const auto readds = g_readds - readdsBefore;
    mr_bench::ReportAllocs(state, allocsBefore);
    state.counters["re-adds/iter"] =
        benchmark::Counter(static_cast<double>(readds), benchmark::Counter::kAvgIterations);
    if (readds > 0)
        state.counters["allocs/re-add"] = static_cast<double>(allocs) / static_cast<double>(readds);
    state.counters["timers"] = static_cast<double>(scheduler.Count());
}

// The pass alone (Scheduler::Tick) over 10,000 timers, of which `intervals` are intervals and
// the rest timeouts re-armed as they fire: all intervals is the steady state of a frame.
void BM_SchedulerPass(benchmark::State& state) {
    engine::testkit::Driver driver(Quiet());
    auto& scheduler = Fill(driver, static_cast<int>(state.range(0)));
    const auto allocs = mr_bench::AllocCount();
    const auto readds = g_readds;
    for (auto _ : state)
        scheduler.Tick();
    Report(state, scheduler, allocs, readds);
}
BENCHMARK(BM_SchedulerPass)
    ->ArgName("intervals")
    ->Arg(kTimers)
    ->Arg(kTimers / 2)
    ->Unit(benchmark::kMicrosecond);

// A whole engine frame (Driver::Step) with the mixed 10,000 timers: the pass plus the frame
// loop around it.
void BM_SchedulerFrame_10kMixed(benchmark::State& state) {
    engine::testkit::Driver driver(Quiet());
    auto& scheduler = Fill(driver, kTimers / 2);
    const auto allocs = mr_bench::AllocCount();
    const auto readds = g_readds;
    for (auto _ : state)
        driver.Step();
    Report(state, scheduler, allocs, readds);
}
BENCHMARK(BM_SchedulerFrame_10kMixed)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
