// One frame of the main scene with a full board: 63 cells holding items (the lower rows under
// fog), the item status bar, the board's timers, the merge hint and the periodic save, stepped
// headless without rendering, and with the software renderer drawing each frame
// (Driver::Capture). The "Rings" variants add an hour-long countdown ring on every visible item
// (each ring steps its value tween, its frozen "Fill" track, its arc and its once-a-second
// label) and every item ticks once a second for the recovery of taps.
//
// Target: no allocation per frame without rendering once warm (the board's save every 5
// seconds allocates nothing), apart from the merge hint's animation changes every 2 seconds;
// "quiet%" counts the frames that allocated nothing.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "bench/main_scene_run.h"
#include "engine/Engine.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/board/GameSpawnCdFx.h"
#include "global/Context.h"

namespace {

using namespace Game::Logics;

struct BoardRun : mr_bench::MainSceneRun {
    int rings = 0;

    explicit BoardRun(bool withRings) : MainSceneRun("board") {
        if (!board) return;
        // The game opens on the hall: the board view is what is measured.
        if (auto* hall = Global::Context::hallCtl().Get()) hall->OnShowBoard();
        // An hour-long countdown on every item that can be seen, staggered by a second.
        if (withRings)
            for (auto& ref : board->blocks())
                if (auto* item = ref->leveledItem(); item && !ref->IsFullLock())
                    item->SpawnCdFx().Init(static_cast<float>(rings++), 3600);
        driver.StepSeconds(11);  // warm: saves, hints, texts and vectors at their sizes
    }
};

void BM_BoardFrame(benchmark::State& state) {
    BoardRun game(state.range(0) != 0);
    if (!game.board) {
        state.SkipWithError("the main scene has no board");
        return;
    }
    // Frames that allocate nothing: all but the hint's.
    mr_bench::CountFrameAllocs(state, [&] { game.driver.Step(); });
    state.counters["rings"] = game.rings;
}
BENCHMARK(BM_BoardFrame)
    ->ArgName("rings")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000);

void BM_BoardFrameRendered(benchmark::State& state) {
    BoardRun game(state.range(0) != 0);
    if (!game.board) {
        state.SkipWithError("the main scene has no board");
        return;
    }
    game.driver.Capture();
    const auto before = mr_bench::AllocCount();
    for (auto _ : state) {
        game.driver.Step();
        benchmark::DoNotOptimize(game.driver.Capture());
    }
    mr_bench::ReportAllocs(state, before);
}
BENCHMARK(BM_BoardFrameRendered)
    ->ArgName("rings")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
