// Start-up, two ways.
//
// BM_StartUp: from a new engine to the first interactive frame of the main scene (the hall
// shown, the board's record loaded), headless on a fresh save, 15 runs in one process (each a
// new engine, so the fonts, emoji images and texts are made again; the files are in the
// system's cache after the first). Reports the min and the median in milliseconds. The resized
// emoji and the rooms' navigation meshes are kept in a cache folder of the benchmark's own, as
// the game keeps them between runs: the first run makes them ("cold_ms"), the others read them.
//
// BM_ProcessStartUp: the CPU time (user and system, every thread) of the game itself, started as
// a player's script would, `merge-rooms --headless --no-guide --frames 125` on a fresh save with
// a warm cache (the first run warms it), less the CPU time of the same binary's `--version`
// (what loading the program and its libraries costs before the game's own code runs).
// 15 runs of each; the medians are compared.
//
// Goals: BM_ProcessStartUp's start_cpu_ms <= 30 ms (the label says whether it is met).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "boot/Scenes.h"
#include "database/DB.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/nav/NavMeshStore.h"
#include "engine/testing/Driver.h"
#include "engine/text/TextSystem.h"
#include "gameplay/board/GameBoard.h"
#include "global/Context.h"
#include "guide/GuideManager.h"

namespace {

using namespace Game::Logics;

constexpr double GoalCpuMs = 30;

std::filesystem::path Folder(const char* what) {
    return std::filesystem::temp_directory_path() /
           ("mr-bench-start-" + std::string(what) + "-" + std::to_string(::getpid()));
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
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
        driver.engine().Service<engine::NavMeshStore>().SetFolder(Folder("cache"));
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

// The CPU milliseconds (user and system) the game binary takes with `args`, its output
// dropped and its cache in the benchmark's folder. Throws when it cannot run or fails.
double ProcessCpuMs(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string program = MR_GAME_BINARY;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (auto& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string cache = Folder("process-cache").string();
    pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("cannot start the game");
    if (pid == 0) {
        int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program + " failed");
    auto ms = [](timeval t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void BM_ProcessStartUp(benchmark::State& state) {
    const auto saves = Folder("process-save");
    const std::vector<std::string> start = {"--headless", "--no-guide", "--frames",
                                            "125",        "--save-dir", saves.string()};
    std::vector<double> game, version;
    double cold = 0;
    try {
        std::filesystem::remove_all(Folder("process-cache"));
        cold = ProcessCpuMs(start);
        for (auto _ : state) {
            std::filesystem::remove_all(saves);
            game.push_back(ProcessCpuMs(start));
            version.push_back(ProcessCpuMs({"--version"}));
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
    std::filesystem::remove_all(saves);
    std::filesystem::remove_all(Folder("process-cache"));
    if (game.empty()) return;
    const double cpu = Median(game) - Median(version);
    state.counters["cold_cpu_ms"] = cold;
    state.counters["game_cpu_ms"] = Median(game);
    state.counters["version_cpu_ms"] = Median(version);
    state.counters["start_cpu_ms"] = cpu;
    state.counters["goal_ms"] = GoalCpuMs;
    char label[96];
    std::snprintf(label, sizeof label, "warm start %.1f ms of CPU, goal <= %.0f ms: %s", cpu,
                  GoalCpuMs, cpu <= GoalCpuMs ? "met" : "NOT met");
    state.SetLabel(label);
}
BENCHMARK(BM_ProcessStartUp)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
