// Counts heap allocations of the whole process, so a benchmark can report how many happen per
// iteration. Linked into every benchmark program (with bench/alloc_count.cpp, which replaces
// the global operator new/delete).
//
//   const auto before = mr_bench::AllocCount();
//   for (auto _ : state) Work();
//   mr_bench::ReportAllocs(state, before);  // adds the counter "allocs/iter"
//   mr_bench::CountFrameAllocs(state, [&] { driver.Step(); });  // and "quiet%"
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/alloc_count.h"

namespace mr_bench {

// Adds the counter "allocs/iter": allocations since `before`, averaged over the iterations run.
void ReportAllocs(benchmark::State& state, std::uint64_t before);

// Runs `frame()` once an iteration and reports "allocs/iter" and "quiet%", the share of frames
// that allocated nothing.
template <class Frame>
void CountFrameAllocs(benchmark::State& state, Frame&& frame) {
    const auto before = AllocCount();
    double quiet = 0;
    for (auto _ : state) {
        const auto frameStart = AllocCount();
        frame();
        if (AllocCount() == frameStart) ++quiet;
    }
    ReportAllocs(state, before);
    state.counters["quiet%"] = 100 * quiet / static_cast<double>(state.iterations());
}

}  // namespace mr_bench
