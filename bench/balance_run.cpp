// One seed's whole play-through by the balance lab's bot (three rooms, the tutorial skipped),
// headless through the real main scene: the wall time, the frames it stepped (fine frames of
// 1/60 s while it acts, 1-second frames while it waits) and the time per frame, to set beside
// the board frame of bench_board_frame. The saves go to /dev/shm when there is one, as the lab
// does (the save's fsyncs would otherwise measure the disk).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

#include "tools/balance/Bot.h"
#include "tools/balance/LabOptions.h"

namespace {

void BM_BalancePlayThrough(benchmark::State& state) {
    ::setenv("TZ", "CST-8", 1);
    ::tzset();
    balance::RunResult run;
    for (auto _ : state) {
        balance::LabGameOptions g;
        g.seed = 1;
        g.saveDir = balance::WorkDir({}) / ("mr-bench-balance-" + std::to_string(::getpid()));
        {
            balance::LabGame game(g);
            balance::BotOptions b;
            b.seed = g.seed;
            b.rooms = 3;
            run = balance::Bot(game, b).Play();
        }
        std::filesystem::remove_all(g.saveDir);
    }
    if (!run.finished) state.SkipWithError(("the bot did not finish: " + run.stopReason).c_str());
    state.counters["frames"] = static_cast<double>(run.frames);
    state.counters["quests"] = static_cast<double>(run.quests.size());
    state.counters["gameHours"] = run.total.gameSeconds / 3600;
    state.counters["perFrame"] = benchmark::Counter(
        static_cast<double>(run.frames),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BalancePlayThrough)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
