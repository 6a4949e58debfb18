// Start-up in a window: from a new production runner (the machine's clock, the window
// opening) to the first interactive frame of the main scene (the hall shown, the board's
// record loaded), 15 runs in one process on a fresh save each. The splash fades in for its
// designed 2 seconds of real time between the two, so what is measured is the wait the
// player has beyond it: to the splash's first frame ("first_ms"), plus from the splash's
// end to the first interactive frame ("load_ms"); "wait_ms" is their sum. Needs a display: run it
// under a virtual one, e.g.
//   SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy xvfb-run -a build/release/bench/bench_window_startup
// Reports the min and the median in milliseconds. The resized emoji are kept in a cache folder of
// the benchmark's own, as the game keeps them between runs: the first run makes them
// ("cold_wait_ms"), the others read them.
//
// Target: wait_ms min and median <= 150 ms.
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
#include "engine/Runner.h"
#include "engine/SceneManager.h"
#include "engine/nav/NavMeshStore.h"
#include "engine/render/Display.h"
#include "engine/render/WindowRenderer.h"
#include "engine/text/TextSystem.h"
#include "gameplay/board/GameBoard.h"
#include "global/Context.h"
#include "guide/GuideManager.h"

namespace {

using namespace Game::Logics;

struct Start {
    double first = 0, load = 0;
};

std::filesystem::path Folder(const char* what) {
    return std::filesystem::temp_directory_path() /
           ("mr-bench-wstart-" + std::string(what) + "-" + std::to_string(::getpid()));
}

Start OneStart() {
    auto saves = Folder("save");
    std::filesystem::remove_all(saves);
    engine::log::SetStderr(false);
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    Start out;
    auto t0 = Clock::now();
    {
        engine::Runner runner;
        Database::DB::SetSaveFolder(saves);
        runner.engine().Service<engine::Display>().SetRenderer(
            std::make_unique<engine::WindowRenderer>());
        runner.engine().Service<engine::TextSystem>().SetEmojiCache(Folder("cache"));
        runner.engine().Service<engine::NavMeshStore>().SetFolder(Folder("cache"));
        Guide::GuideManager::SetNoGuide(true);  // a new game without the tutorial
        Boot::RegisterScenes(runner.engine());
        runner.engine().scenes().LoadScene(Boot::SplashSceneName);
        runner.Frame();
        runner.Frame();  // the splash's first frame is shown
        out.first = ms(t0, Clock::now());
        auto splashShown = [&] {
            engine::Scene* s = runner.engine().scenes().activeScene();
            return s && s->name() == Boot::SplashSceneName;
        };
        for (int i = 0; i < 2000 && splashShown(); ++i)
            runner.Frame();
        auto t1 = Clock::now();
        auto ready = [] {
            auto* board = engine::FindObjectOfType<Gameplay::GameBoard>();
            return board && board->loaded() && Global::Context::hallCtl().Get() != nullptr;
        };
        for (int i = 0; i < 2000 && !ready(); ++i)
            runner.Frame();
        runner.Frame();  // the first frame the player can tap
        out.load = ms(t1, Clock::now());
    }
    std::filesystem::remove_all(saves);
    return out;
}

void BM_WindowStartUp(benchmark::State& state) {
    std::filesystem::remove_all(Folder("cache"));
    std::vector<double> first, load, wait;
    try {
        for (auto _ : state) {
            Start s = OneStart();
            first.push_back(s.first);
            load.push_back(s.load);
            wait.push_back(s.first + s.load);
        }
    } catch (const std::exception& e) {
        std::filesystem::remove_all(Folder("cache"));
        state.SkipWithError(e.what());
        return;
    }
    std::filesystem::remove_all(Folder("cache"));
    state.counters["cold_wait_ms"] = wait.front();
    for (auto* v : {&first, &load, &wait})
        std::sort(v->begin(), v->end());
    auto put = [&](const char* name, const std::vector<double>& v) {
        state.counters[std::string(name) + "_min"] = v.front();
        state.counters[std::string(name) + "_median"] = v[v.size() / 2];
    };
    put("first_ms", first);
    put("load_ms", load);
    put("wait_ms", wait);
}
BENCHMARK(BM_WindowStartUp)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
