// Path queries of a cat: 1,000 random destinations on a room-sized floor (660 x 860 units, the
// map's room) with eight pieces of furniture, each planned from where the last one ended.
// Reports the median and the worst query as counters (microseconds).
//
// Target: a query well under a millisecond (one is planned when a cat picks a new spot).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "engine/nav/NavMesh.h"

namespace {

engine::NavFloor FurnishedRoom() {
    engine::NavFloor floor;
    floor.min = {-330, -430};
    floor.max = {330, 130};  // the floor below the wall
    floor.obstacles = {{{-230, 20}, {65, 65}},  {{-200, -140}, {55, 55}}, {{0, -20}, {50, 50}},
                       {{210, 40}, {60, 45}},   {{150, -200}, {55, 55}},  {{-60, -300}, {50, 50}},
                       {{230, -340}, {40, 40}}, {{-250, -360}, {45, 45}}};
    return floor;
}

void BM_NavPath_1000RandomDestinations(benchmark::State& state) {
    std::string error;
    auto mesh = engine::NavMesh::Build(FurnishedRoom(), error);
    if (!mesh) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> x(-320, 320), y(-420, 120);
    std::vector<engine::Vec2> destinations;
    while (destinations.size() < 1000) {
        engine::Vec2 p;
        if (mesh->ClosestPoint({x(rng), y(rng)}, 200, p)) destinations.push_back(p);
    }
    std::vector<double> times(destinations.size());
    std::vector<engine::Vec2> path;
    path.reserve(256);
    for (auto _ : state) {
        engine::Vec2 here = destinations.back();
        for (std::size_t i = 0; i < destinations.size(); ++i) {
            auto start = std::chrono::steady_clock::now();
            bool ok = mesh->FindPath(here, destinations[i], path);
            times[i] =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                    .count();
            benchmark::DoNotOptimize(ok);
            here = destinations[i];
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["median_us"] = times[times.size() / 2];
    state.counters["worst_us"] = times.back();
    state.counters["triangles"] = static_cast<double>(mesh->Triangles().indices.size() / 3);
}
BENCHMARK(BM_NavPath_1000RandomDestinations)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
