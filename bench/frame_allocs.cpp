// Heap allocations of the main scene's steady state with a full board (63 cells, the lower
// rows under fog), each frame updated and drawn by the software renderer redrawing what
// changed, as the game runs:
//   BM_BoardSave  the board's 5-second save: its record built from the cells, written into the
//                 save file's memory copy, and the file written (DB::SaveAll)
//   BM_Frame/still  a frame with the game's time stopped: nothing moves
//   BM_Frame/live   a frame of the board as the game shows it (items at rest, sparkles pulse,
//                   the merge hint every 2 seconds, the save every 5), averaged over a minute
// Target: 0 allocations per iteration once warm.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "bench/main_scene_run.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "engine/render/Display.h"
#include "engine/render/SoftwareRenderer.h"
#include "gameplay/board/GameBoard.h"
#include "global/Context.h"

namespace {

using namespace Game::Logics;

struct BoardScene {
    mr_bench::MainSceneRun run{"allocs"};
    engine::SoftwareRenderer renderer;

    explicit BoardScene(bool still) {
        if (!run.board) return;
        if (auto* hall = Global::Context::hallCtl().Get()) hall->OnShowBoard();
        for (int i = 0; i < 11 * 60; ++i)  // warm: saves, hints, texts and lists at their sizes
            Frame();
        if (still) run.driver.engine().SetTimeScale(0);
        for (int i = 0; i < 30; ++i)  // the last motion settles
            Frame();
    }
    void Frame() {
        run.driver.Step();
        run.driver.engine().Service<engine::Display>().Draw(renderer);
    }
};

void BM_BoardSave(benchmark::State& state) {
    BoardScene scene(false);
    if (!scene.run.board) {
        state.SkipWithError("the main scene has no board");
        return;
    }
    scene.run.board->SaveData();
    Database::DB::ForceSave();
    const auto before = mr_bench::AllocCount();
    for (auto _ : state) {
        scene.run.board->SaveData();
        // The player's record changes, so the file is written (an unchanged one is not).
        Database::DB::player().gold ^= 1;
        Database::DB::player().Save();
        Database::DB::SaveAll();
    }
    mr_bench::ReportAllocs(state, before);
}
BENCHMARK(BM_BoardSave)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_Frame(benchmark::State& state) {
    const bool still = state.range(0) == 0;
    BoardScene scene(still);
    if (!scene.run.board) {
        state.SkipWithError("the main scene has no board");
        return;
    }
    mr_bench::CountFrameAllocs(state, [&] { scene.Frame(); });
}
BENCHMARK(BM_Frame)
    ->ArgName("live")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3600);

}  // namespace

BENCHMARK_MAIN();
