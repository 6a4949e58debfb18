// One event dispatch to 100 listeners on the bus.
//
// Target: under 5 us per dispatch, and no allocation per dispatch.
#include <benchmark/benchmark.h>

#include <any>
#include <cstdint>
#include <vector>

#include "bench/alloc_counter.h"
#include "engine/Engine.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"

namespace {

constexpr int kListeners = 100;

struct Listener {
    std::uint64_t calls = 0;
    float seconds = 0;
};

// Registers `listeners` on `gameEvent`, each reading the payload as a float when there is one.
void Listen(ZRKit::GameEvent gameEvent, std::vector<Listener>& listeners) {
    ZRKit::EventManager::Clear();
    for (auto& listener : listeners) {
        Listener* self = &listener;
        ZRKit::EventManager::AddListener(gameEvent, self, [self](const std::any& params) {
            ++self->calls;
            if (const float* s = ZRKit::EventPayload<float>(params)) self->seconds += *s;
        });
    }
}

// An event without payload (as HallGoldChanged is sent).
void BM_Dispatch_100Listeners_NoPayload(benchmark::State& state) {
    engine::Engine game;  // the bus is the engine's
    std::vector<Listener> listeners(kListeners);
    Listen(ZRKit::GameEvent::HallGoldChanged, listeners);
    ZRKit::EventManager::Notify(ZRKit::GameEvent::HallGoldChanged);  // warm
    const auto allocs = mr_bench::AllocCount();
    for (auto _ : state)
        ZRKit::EventManager::Notify(ZRKit::GameEvent::HallGoldChanged);
    mr_bench::ReportAllocs(state, allocs);
    benchmark::DoNotOptimize(listeners.data());
    ZRKit::EventManager::Clear();
}
BENCHMARK(BM_Dispatch_100Listeners_NoPayload);

// An event with a float payload (as SystemEnterForeground is sent); the payload is built by
// the sender for each dispatch, as game code does.
void BM_Dispatch_100Listeners_FloatPayload(benchmark::State& state) {
    engine::Engine game;  // the bus is the engine's
    std::vector<Listener> listeners(kListeners);
    Listen(ZRKit::GameEvent::SystemEnterForeground, listeners);
    float seconds = 90.0f;
    const auto allocs = mr_bench::AllocCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(seconds);
        ZRKit::EventManager::Notify(ZRKit::GameEvent::SystemEnterForeground, seconds);
    }
    mr_bench::ReportAllocs(state, allocs);
    benchmark::DoNotOptimize(listeners.data());
    ZRKit::EventManager::Clear();
}
BENCHMARK(BM_Dispatch_100Listeners_FloatPayload);

}  // namespace

BENCHMARK_MAIN();
