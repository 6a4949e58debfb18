// Start-up: from a new engine to the first interactive frame of the main scene (the hall
// shown, the board's record loaded), headless on a fresh save, 15 runs in one process (each
// a new engine, so the fonts, emoji images and texts are made again; the files are in the
// system's cache after the first). Reports the min and the median in milliseconds.
//
// The resized emoji are kept in a cache folder of the benchmark's own, as the game keeps them
// between runs: the first run makes them ("cold_ms"), the others read them.
//
// Target: min and median <= 60 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "boot/Scenes.h"
#include "database/DB.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/testing/Driver.h"
#include "engine/text/TextSystem.h"
#include "gameplay/board/GameBoard.h"
#include "global/Context.h"
#include "guide/GuideManager.h"

namespace {

using namespace Game::Logics;

std::filesystem::path Folder(const char* what) {
    return std::filesystem::temp_directory_path() /
           ("mr-bench-start-" + std::string(what) + "-" + std::to_string(::getpid()));
}

double OneStart() {
    auto saves = Folder("save");
    std::filesystem::remove_all(saves);
    engine::log::SetStderr(false);
    auto t0 = std::chrono::steady_clock::now();
    double ms = 0;
    {
        engine::testkit::DriverOptions o;
        o.captureLogs = false;
        engine::testkit::Driver driver(o);
        Database::DB::SetSaveFolder(saves);
        driver.engine().Service<engine::TextSystem>().SetEmojiCache(Folder("cache"));
        Guide::GuideManager::SetNoGuide(true);  // a new game without the tutorial
        Boot::RegisterScenes(driver.engine());
        driver.LoadScene(Boot::SplashSceneName);
        driver.StepUntil(
            [] {
                auto* board = engine::FindObjectOfType<Gameplay::GameBoard>();
                return board && board->loaded() && Global::Context::hallCtl().Get() != nullptr;
            },
            30);
        driver.Step();  // the first frame the player can tap
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                 .count();
    }
    std::filesystem::remove_all(saves);
    return ms;
}

void BM_StartUp(benchmark::State& state) {
    std::filesystem::remove_all(Folder("cache"));
    std::vector<double> runs;
    for (auto _ : state)
        runs.push_back(OneStart());
    std::filesystem::remove_all(Folder("cache"));
    state.counters["cold_ms"] = runs.front();
    std::sort(runs.begin(), runs.end());
    state.counters["min_ms"] = runs.front();
    state.counters["median_ms"] = runs[runs.size() / 2];
}
BENCHMARK(BM_StartUp)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
