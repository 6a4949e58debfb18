// The once-a-second reachability check. BM_Reachability: the check as the game runs it;
// BM_InterfaceList: the C library's interface list (getifaddrs), which it replaced. Besides
// "allocs/iter" (operator new) this program counts the C library's malloc calls
// ("mallocs/iter"): getifaddrs allocates through malloc.
//
// Target: no allocation of either kind per check.
#include <benchmark/benchmark.h>

#include <ifaddrs.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>

#include "bench/alloc_counter.h"
#include "engine/net/Reachability.h"

extern "C" void* __libc_malloc(std::size_t size);

namespace {
std::atomic<std::uint64_t> mallocs{0};
}

// Every malloc of the process passes here on its way to the C library's.
extern "C" void* malloc(std::size_t size) {
    mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

namespace {

void Report(benchmark::State& state, std::uint64_t allocsBefore, std::uint64_t mallocsBefore) {
    mr_bench::ReportAllocs(state, allocsBefore);
    state.counters["mallocs/iter"] = static_cast<double>(mallocs.load() - mallocsBefore) /
                                     static_cast<double>(state.iterations());
}

void BM_Reachability(benchmark::State& state) {
    engine::Reachability r;
    const auto a = mr_bench::AllocCount();
    const auto m = mallocs.load();
    for (auto _ : state)
        benchmark::DoNotOptimize(r.Query());
    Report(state, a, m);
}
BENCHMARK(BM_Reachability)->Iterations(2000);

void BM_InterfaceList(benchmark::State& state) {
    const auto a = mr_bench::AllocCount();
    const auto m = mallocs.load();
    for (auto _ : state) {
        ifaddrs* list = nullptr;
        if (getifaddrs(&list) == 0) freeifaddrs(list);
        benchmark::DoNotOptimize(list);
    }
    Report(state, a, m);
}
BENCHMARK(BM_InterfaceList)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
