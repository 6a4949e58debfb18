// The renderer's cost per frame of the main scene's full board (720 x 1280), redrawing only
// what changed beside redrawing everything, in one program so the ratios compare like with
// like. Only the drawing is timed (the frame's update and layout run untimed before it):
//   Full/*        every frame redrawn whole (the renderer before partial redraw)
//   Partial/still nothing moves (the game's time stopped): the frame shows the last picture
//   Partial/fly   one item flies across the board, nothing else moves
//   Partial/rings 35 countdown rings turning on the device clock, nothing else moving
//   Partial/live  the board as the game shows it: items at rest, sparkles pulse, the merge hint
//   Partial/ringslive  the rings on the live board
// Each partial frame is also redrawn whole right after (untimed); "of_whole%" is the partial
// frames' time over those whole redraws of the very same frames, under the same load.
// Targets: still <= 5% of Full/still, fly <= 25%, rings <= 50% of Full/rings.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "bench/alloc_counter.h"
#include "bench/main_scene_run.h"
#include "engine/Engine.h"
#include "engine/render/Display.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/Driver.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/GameSpawnCdFx.h"
#include "global/Context.h"

namespace {

using namespace Game::Logics;

enum Scenario { Still, Fly, Rings, Live, RingsLive };

struct Board {
    mr_bench::MainSceneRun run{"partial"};  // the main scene with a full board
    engine::testkit::Driver& driver = run.driver;
    Gameplay::GameBoard* board = run.board;
    engine::GameObject* flier = nullptr;
    int rings = 0;

    explicit Board(Scenario s) {
        if (!board || !run.CloseSignIn()) {
            board = nullptr;
            return;
        }
        if (auto* hall = Global::Context::hallCtl().Get()) hall->OnShowBoard();
        if (s == Rings || s == RingsLive)
            for (auto& ref : board->blocks())
                if (auto* item = ref->leveledItem(); item && !ref->IsFullLock())
                    item->SpawnCdFx().Init(static_cast<float>(rings++), 3600);
        driver.StepSeconds(11);
        if (s == Still || s == Fly || s == Rings) driver.engine().SetTimeScale(0);
        if (s == Fly)
            if (auto* item = board->BlockAt(3, 2)->leveledItem()) flier = &item->gameObject();
    }
};

void Run(benchmark::State& state, Scenario s, bool full) {
    Board game(s);
    if (!game.board) {
        state.SkipWithError("the main scene has no board");
        return;
    }
    auto& display = game.driver.engine().Service<engine::Display>();
    engine::SoftwareRenderer renderer, whole;
    renderer.SetFullRedraw(full);
    whole.SetFullRedraw(true);
    for (int i = 0; i < 3; ++i) {
        game.driver.Step();
        display.Draw(renderer);
        if (!full) display.Draw(whole);
    }
    const auto before = mr_bench::AllocCount();
    double redrawn = 0, wholeSeconds = 0, partSeconds = 0;
    std::uint64_t wholeAllocs = 0;
    int step = 0;
    for (auto _ : state) {
        if (game.flier) {
            // Across the board and back, a few pixels a frame.
            float x = static_cast<float>((step++ % 120) - 60) * 4;
            game.flier->transform.localPosition = {x, x * 0.5f, 0};
        }
        game.driver.Step();
        auto t0 = std::chrono::steady_clock::now();
        display.Draw(renderer);
        auto t1 = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(seconds);
        for (const engine::IRect& r : renderer.changed())
            redrawn += static_cast<double>(r.width()) * r.height();
        if (!full) {
            // The same frame redrawn whole right after, so that the ratio compares the two
            // under the same load of the machine (not counted in the allocations).
            const auto allocs = mr_bench::AllocCount();
            auto w0 = std::chrono::steady_clock::now();
            display.Draw(whole);
            wholeSeconds +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
            partSeconds += seconds;
            wholeAllocs += mr_bench::AllocCount() - allocs;
        }
    }
    mr_bench::ReportAllocs(state, before + wholeAllocs);
    if (!full && wholeSeconds > 0) state.counters["of_whole%"] = 100 * partSeconds / wholeSeconds;
    state.counters["redrawn%"] =
        100 * redrawn / (static_cast<double>(state.iterations()) * 720 * 1280);
}

void BM_Full(benchmark::State& state) {
    Run(state, static_cast<Scenario>(state.range(0)), true);
}
void BM_Partial(benchmark::State& state) {
    Run(state, static_cast<Scenario>(state.range(0)), false);
}

#define SCENARIOS(b)                    \
    b->ArgName("scenario")              \
        ->Arg(Still)                    \
        ->Arg(Fly)                      \
        ->Arg(Rings)                    \
        ->Arg(Live)                     \
        ->Arg(RingsLive)                \
        ->UseManualTime()               \
        ->Unit(benchmark::kMicrosecond) \
        ->Iterations(300)
SCENARIOS(BENCHMARK(BM_Full));
SCENARIOS(BENCHMARK(BM_Partial));

}  // namespace

BENCHMARK_MAIN();
