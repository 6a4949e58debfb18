// Counts heap allocations of the whole process, so a benchmark can report how many happen per
// iteration. Linked into every benchmark program (with bench/alloc_count.cpp, which replaces
// the global operator new/delete).
//
//   const auto before = mr_bench::AllocCount();
//   for (auto _ : state) Work();
//   mr_bench::ReportAllocs(state, before);  // adds the counter "allocs/iter"
#pragma once

#include <cstdint>

#include "bench/alloc_count.h"

namespace benchmark {
class State;
}

namespace mr_bench {

// Adds the counter "allocs/iter": allocations since `before`, averaged over the iterations run.
void ReportAllocs(benchmark::State& state, std::uint64_t before);

}  // namespace mr_bench
