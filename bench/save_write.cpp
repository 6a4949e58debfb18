// Writing the save file, and opening it at start-up.
//
// BM_SaveAll: DB::SaveAll of a full board set (the player and app records and a board of 63
// leveled items), the tick's write. BM_PlainWrite: the same bytes written the plainest durable
// way (write a temp file, fsync, rename). BM_SaveAllVsPlain runs both in turn and reports
// "ratio" = SaveAll / plain; target at most 1.5. BM_BoardSaveThenSaveAll adds the board's own
// Save (building and serialising its record) before the write.
// BM_DBInit: DB::Init over that save file; target under 20 ms.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "bench/alloc_counter.h"
#include "config/GameUpgradeableConfig.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "database/board/GameBoardDbo.h"
#include "engine/save/SaveStore.h"
#include "engine/testing/Driver.h"
#include "gameplay/board/GameContext.h"

namespace {

using Game::Logics::Database::DB;
using namespace Game::Logics::Gameplay;

// A temporary save folder for the run.
struct Folder {
    std::filesystem::path path;
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mr-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

engine::testkit::DriverOptions Quiet() {
    engine::testkit::DriverOptions options;
    options.captureLogs = false;
    return options;
}

// A board with an item in every one of the 63 cells, spawner counters on some of them and
// fog on the lower rows, as a played board looks.
GameBoardDbo FullBoard(const GameCatalogue& catalogue) {
    std::vector<const GameUpgradeableConfig*> chains;
    for (const auto& c : catalogue.chains())
        chains.push_back(c.get());
    GameBoardDbo board;
    for (int i = 0; i < 63; ++i) {
        GameBlockDbo block;
        block.index = {static_cast<float>(i % 7), static_cast<float>(i / 7)};
        const auto* chain = chains[static_cast<std::size_t>(i) % chains.size()];
        GameUpgradeableItemDbo item;
        item.typeOrId = chain->id;
        item.level = 1 + i % chain->openLevel;
        item.curSpawnCount = i % 4;
        item.startCdTime = i % 5 == 0 ? 1767225600 + i : 0;
        if (i % 6 == 0) item.spawnItemRecords = {{chain->id + "|1", 2}, {chain->id + "|2", 1}};
        block.itemDbo = item;
        if (i >= 35) block.fogItemDbo = GameFogItemDbo{};
        board.blocks.push_back(std::move(block));
    }
    return board;
}

// One run of the game with the database open on a full board set.
struct Game {
    Folder folder;
    engine::testkit::Driver driver{Quiet()};
    GameBoardDbo board;
    Game() {
        auto& holder = driver.engine().CreateObject("GameContext");
        auto& context = holder.AddComponent<GameContext>();
        context.EnsureLoaded();
        DB::SetSaveFolder(folder.path);
        DB::Init(*context.generalConfig, *context.bagConfig);
        board = FullBoard(*context.catalogue);
        board.Save();
        DB::SaveAll();
    }
};

// A small change, so that the next write has something to write (a file whose records did not
// change is not written again).
void ChangeOneRecord() {
    DB::player().gold ^= 1;
    DB::player().Save();
}

bool PlainWrite(const std::filesystem::path& folder, const std::string& bytes) {
    auto temp = folder / "plain.json.tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    return ok && ::rename(temp.c_str(), (folder / "plain.json").c_str()) == 0;
}

void BM_SaveAll(benchmark::State& state) {
    Game game;
    auto before = mr_bench::AllocCount();
    for (auto _ : state) {
        ChangeOneRecord();
        DB::SaveAll();
    }
    mr_bench::ReportAllocs(state, before);
    state.counters["bytes"] = static_cast<double>(DB::Settings().Serialize().size());
}
BENCHMARK(BM_SaveAll)->Unit(benchmark::kMicrosecond);

void BM_PlainWrite(benchmark::State& state) {
    Game game;
    std::string bytes = DB::Settings().Serialize();
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainWrite(game.folder.path, bytes));
}
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMicrosecond);

// Alternates the two so both see the same disk conditions.
void BM_SaveAllVsPlain(benchmark::State& state) {
    Game game;
    std::string bytes = DB::Settings().Serialize();
    using Clock = std::chrono::steady_clock;
    Clock::duration saveAll{}, plain{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        ChangeOneRecord();
        DB::SaveAll();
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(PlainWrite(game.folder.path, bytes));
        auto t2 = Clock::now();
        saveAll += t1 - t0;
        plain += t2 - t1;
    }
    auto us = [&](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() /
               static_cast<double>(state.iterations());
    };
    state.counters["saveAll_us"] = us(saveAll);
    state.counters["plain_us"] = us(plain);
    state.counters["ratio"] = us(saveAll) / us(plain);
}
BENCHMARK(BM_SaveAllVsPlain)->Unit(benchmark::kMicrosecond);

void BM_BoardSaveThenSaveAll(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        game.board.Save();
        ChangeOneRecord();
        DB::SaveAll();
    }
}
BENCHMARK(BM_BoardSaveThenSaveAll)->Unit(benchmark::kMicrosecond);

void BM_DBInit(benchmark::State& state) {
    Game game;  // leaves save.json with the full board set
    auto before = mr_bench::AllocCount();
    const auto& general = *GameContext::Instance()->generalConfig;
    for (auto _ : state)
        DB::Init(general, *GameContext::Instance()->bagConfig);
    mr_bench::ReportAllocs(state, before);
}
BENCHMARK(BM_DBInit)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
