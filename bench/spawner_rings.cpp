// One frame of the main scene while a countdown ring runs on every clear item of the board
// (each ring steps its value tween, moves its frozen "Fill" track and its arc, and changes its
// "mm:ss" label once a second) and every item ticks once a second for the recovery of taps.
// Stepped headless without rendering, and with the software renderer drawing each frame.
//
// Target: the rings add no allocation to a frame once warm, apart from the labels' new texts
// (short enough to stay inside std::string's own buffer); "quiet%" counts the frames that
// allocated nothing (the board's save every 5 s and merge hint every 2 s allocate).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "bench/alloc_counter.h"
#include "boot/Scenes.h"
#include "database/DB.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/testing/Driver.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/board/GameSpawnCdFx.h"

namespace {

using namespace Game::Logics;

struct RingsRun {
    std::filesystem::path saves =
        std::filesystem::temp_directory_path() / ("mr-bench-rings-" + std::to_string(::getpid()));
    engine::testkit::Driver driver{Quiet()};
    Gameplay::GameBoard* board = nullptr;
    int rings = 0;

    static engine::testkit::DriverOptions Quiet() {
        engine::testkit::DriverOptions o;
        o.captureLogs = false;
        return o;
    }

    RingsRun() {
        engine::log::SetStderr(false);
        std::filesystem::remove_all(saves);
        Database::DB::SetSaveFolder(saves);
        Boot::RegisterScenes(driver.engine());
        driver.LoadScene(Boot::SplashSceneName);
        driver.StepUntil([] { return engine::FindObjectOfType<Gameplay::GameBoard>() != nullptr; },
                         10);
        board = engine::FindObjectOfType<Gameplay::GameBoard>();
        if (!board) return;
        driver.StepUntil([this] { return board->loaded(); }, 2);
        // An hour-long countdown on every item that can be seen, staggered by a second.
        for (auto& ref : board->blocks())
            if (auto* item = ref->leveledItem(); item && !ref->IsFullLock()) {
                item->SpawnCdFx().Init(static_cast<float>(rings++), 3000);
            }
        driver.StepSeconds(11);  // warm
    }
    ~RingsRun() { std::filesystem::remove_all(saves); }
};

void BM_RingsFrame(benchmark::State& state) {
    RingsRun game;
    if (!game.board) {
        state.SkipWithError("the main scene has no board");
        return;
    }
    const auto before = mr_bench::AllocCount();
    double quiet = 0;
    for (auto _ : state) {
        const auto frameStart = mr_bench::AllocCount();
        game.driver.Step();
        if (mr_bench::AllocCount() == frameStart) ++quiet;
    }
    mr_bench::ReportAllocs(state, before);
    state.counters["rings"] = game.rings;
    state.counters["quiet%"] = 100 * quiet / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RingsFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_RingsFrameRendered(benchmark::State& state) {
    RingsRun game;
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
BENCHMARK(BM_RingsFrameRendered)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
