// The logic of one frame of the main scene at rest, headless without rendering: the hall as the
// game opens on it (the day's sign-in closed, the cats of the first room about) and the full
// board (every cell holding an item, the board view shown), nothing touched. What a frame
// costs while the player only looks: the components' updates, the timers, the tweens and
// animations, the layout.
//
// Target: at most a third of the frame's cost when the engine visited every registered
// component twice a frame (kBeforeUs, measured by this benchmark on the development machine).
// "goal_us" is that third, "of_before%" this run's frame over kBeforeUs, "updates/frame" the
// Update calls a frame makes and "components" the components alive.
#include <benchmark/benchmark.h>

#include <time.h>

#include "bench/alloc_counter.h"
#include "bench/main_scene_run.h"
#include "engine/Engine.h"
#include "global/Context.h"

namespace {

using namespace Game::Logics;

enum View { Hall, Board };

// The frame at rest before the per-phase lists, in µs (hall, board).
constexpr double kBeforeUs[] = {17.6, 17.8};

// CPU time of this thread, so that a loaded machine does not count against the frame.
double ThreadCpuMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

void BM_RestFrame(benchmark::State& state) {
    mr_bench::MainSceneRun game("rest");
    if (!game.board || !game.CloseSignIn()) {
        state.SkipWithError("the main scene has no board or its sign-in stays open");
        return;
    }
    const auto view = static_cast<View>(state.range(0));
    if (view == Board)
        if (auto* hall = Global::Context::hallCtl().Get()) hall->OnShowBoard();
    game.driver.StepSeconds(8);  // through the transition; saves, hints and texts warm
    const double t0 = ThreadCpuMicroseconds();
    mr_bench::CountFrameAllocs(state, [&] { game.driver.Step(); });
    const double us = (ThreadCpuMicroseconds() - t0) / static_cast<double>(state.iterations());
    state.counters["goal_us"] = kBeforeUs[view] / 3;
    state.counters["of_before%"] = 100 * us / kBeforeUs[view];
    const engine::Engine& engine = game.driver.engine();
    state.counters["updates/frame"] = static_cast<double>(engine.lastFrameUpdates());
    state.counters["components"] = static_cast<double>(engine.componentCount());
}
BENCHMARK(BM_RestFrame)
    ->ArgName("board")
    ->Arg(Hall)
    ->Arg(Board)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
