// Start-up in a window: from a new production runner (the machine's clock, the window
// opening) to the first interactive frame of the main scene (the hall shown, the board's
// record loaded), 15 runs in one process on a fresh save each. The splash fades in for its
// designed 2 seconds of real time between the two, so what is measured is the wait the
// player has beyond it: to the splash's first frame ("first_ms"), plus from the splash's
// end to the first interactive frame ("load_ms"); "wait_ms" is their sum. A frame counts as
// shown when its work is done (it is presented then), not after the rest of its 1/60 s that
// the runner then sleeps. Needs a display: run it under a virtual one, e.g.
//   SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy xvfb-run -a build/release/bench/bench_window_startup
// Reports the min and the median in milliseconds. The resized emoji and the rooms' navigation
// meshes are kept in a cache folder of the benchmark's own, as the game keeps them between
// runs: the first run makes them ("cold_wait_ms"), the others read them.
//
// Goal: wait_ms median <= 100 ms (the label says whether it is met). Opening the window is
// part of it: SDL's video start under X11 (the input method's compose table) takes 15-20 ms
// of it on an idle machine.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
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

constexpr double GoalWaitMs = 100;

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
    // When the frame being run finished its work: its first wait for the rest of its time.
    std::optional<Clock::time_point> waitFrom;
    engine::RunnerOptions options;
    options.sleep = [&waitFrom](double seconds) {
        if (!waitFrom) waitFrom = Clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    };
    auto frame = [&waitFrom](engine::Runner& runner) {
        waitFrom.reset();
        runner.Frame();
        return waitFrom.value_or(Clock::now());  // when the frame was shown
    };
    auto t0 = Clock::now();
    {
        engine::Runner runner(std::move(options));
        Database::DB::SetSaveFolder(saves);
        runner.engine().Service<engine::Display>().SetRenderer(
            std::make_unique<engine::WindowRenderer>());
        runner.engine().Service<engine::TextSystem>().SetEmojiCache(Folder("cache"));
        runner.engine().Service<engine::NavMeshStore>().SetFolder(Folder("cache"));
        Guide::GuideManager::SetNoGuide(true);  // a new game without the tutorial
        Boot::RegisterScenes(runner.engine());
        runner.engine().scenes().LoadScene(Boot::SplashSceneName);
        frame(runner);
        out.first = ms(t0, frame(runner));  // the splash's first frame is shown
        auto splashShown = [&] {
            engine::Scene* s = runner.engine().scenes().activeScene();
            return s && s->name() == Boot::SplashSceneName;
        };
        Clock::time_point t1 = Clock::now();
        for (int i = 0; i < 2000 && splashShown(); ++i)
            t1 = frame(runner);
        auto ready = [] {
            auto* board = engine::FindObjectOfType<Gameplay::GameBoard>();
            return board && board->loaded() && Global::Context::hallCtl().Get() != nullptr;
        };
        for (int i = 0; i < 2000 && !ready(); ++i)
            frame(runner);
        out.load = ms(t1, frame(runner));  // the first frame the player can tap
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
    const double median = wait[wait.size() / 2];
    state.counters["goal_ms"] = GoalWaitMs;
    char label[96];
    std::snprintf(label, sizeof label, "wait past the splash %.1f ms, goal <= %.0f ms: %s", median,
                  GoalWaitMs, median <= GoalWaitMs ? "met" : "NOT met");
    state.SetLabel(label);
}
BENCHMARK(BM_WindowStartUp)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
