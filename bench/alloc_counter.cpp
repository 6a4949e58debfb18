/*
 * Publishes the growth of the process-wide allocation count since `before`, which the benchmark
 * library divides by the iterations.
 */
#include "bench/alloc_counter.h"

#include <benchmark/benchmark.h>

namespace mr_bench {

void ReportAllocs(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(AllocCount() - before),
                                                       benchmark::Counter::kAvgIterations);
}

}  // namespace mr_bench
