// The map beside the board: one frame of the main scene with a full board, shown in the board
// view and in the hall view (the map, with every room open and a marker over every spot), both
// stepped headless without rendering and with the software renderer drawing each frame. And the
// hand-in: the detail popup shown and its button pressed for a quest whose item lies on a full
// board (the item taken, the rewards paid and saved, the spot's completion, the follower opened
// and the quest record written to the file).
//
// Target: the map's frame no slower than the full board's by more than half.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "bench/alloc_counter.h"
#include "boot/Scenes.h"
#include "config/quest/GameQuestConfig.h"
#include "database/DB.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/testing/Driver.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/ItemFactory.h"
#include "gameplay/map/GameMapManager.h"
#include "gameplay/map/GameMapView.h"
#include "gameplay/map/GameQuest.h"
#include "gameplay/map/GameQuestDetail.h"
#include "hall/HallCtl.h"

namespace {

using namespace Game::Logics;

struct MapRun {
    std::filesystem::path saves =
        std::filesystem::temp_directory_path() / ("mr-bench-map-" + std::to_string(::getpid()));
    engine::testkit::Driver driver{Quiet()};
    Gameplay::GameBoard* board = nullptr;
    Gameplay::GameMapManager* map = nullptr;
    int markers = 0;

    static engine::testkit::DriverOptions Quiet() {
        engine::testkit::DriverOptions o;
        o.captureLogs = false;
        return o;
    }

    MapRun() {
        engine::log::SetStderr(false);
        std::filesystem::remove_all(saves);
        Database::DB::SetSaveFolder(saves);
        Boot::RegisterScenes(driver.engine());
        driver.LoadScene(Boot::SplashSceneName);
        driver.StepUntil([] { return engine::FindObjectOfType<Gameplay::GameBoard>() != nullptr; },
                         10);
        board = engine::FindObjectOfType<Gameplay::GameBoard>();
        map = Gameplay::GameMapManager::current.Get();
        if (!board || !map) return;
        driver.StepUntil([this] { return board->loaded(); }, 2);
        Fill("Gold", 1);
    }
    ~MapRun() { std::filesystem::remove_all(saves); }

    // Every empty cell gets an item of `name` at `level`.
    void Fill(const char* name, int level) {
        const auto* tmpl = Gameplay::GameContext::Instance()->catalogue->FindTemplate(name);
        for (auto& ref : board->blocks())
            if (Gameplay::GameBoardBlock* b = ref.Get(); b && b->IsEmpty()) {
                auto& item = Gameplay::ItemFactory::CloneItem(*tmpl, level, b->gameObject());
                b->PutItem(item, false);
            }
    }

    // The game opens on the hall: the board view for the board's frame.
    void ShowBoard() {
        if (auto* hall = engine::FindObjectOfType<Hall::HallCtl>()) hall->OnShowBoard();
        driver.StepSeconds(2);  // through the transition
    }

    // Every room open, every spot showing a marker, the whole map in view.
    void ShowWholeMap() {
        for (auto& [room, veil] : map->roomVeils)
            if (auto* v = veil.Get()) v->SetActive(false);
        for (auto& ref : map->_allQuests)
            if (Gameplay::GameQuest* spot = ref.Get(); spot && !spot->_questRelatedInfos.empty()) {
                spot->Open(*spot->_questRelatedInfos.front().config, false);
                ++markers;
            }
        if (auto* hall = engine::FindObjectOfType<Hall::HallCtl>()) hall->ShowHall(nullptr);
        driver.StepSeconds(2);  // through the transition
        if (auto* view = map->mapView.Get()) {
            view->minZoom = 0.3f;
            view->SetCamera({720, 0}, 0.3f);
        }
    }
};

// view 0: the board; view 1: the map.
void BM_MainSceneFrame(benchmark::State& state) {
    MapRun game;
    if (!game.map) {
        state.SkipWithError("the main scene has no board or map");
        return;
    }
    if (state.range(0) == 1)
        game.ShowWholeMap();
    else
        game.ShowBoard();
    game.driver.StepSeconds(6);  // warm
    const auto before = mr_bench::AllocCount();
    for (auto _ : state)
        game.driver.Step();
    mr_bench::ReportAllocs(state, before);
    state.counters["markers"] = game.markers;
}
BENCHMARK(BM_MainSceneFrame)
    ->ArgName("map")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);

void BM_MainSceneFrameRendered(benchmark::State& state) {
    MapRun game;
    if (!game.map) {
        state.SkipWithError("the main scene has no board or map");
        return;
    }
    if (state.range(0) == 1)
        game.ShowWholeMap();
    else
        game.ShowBoard();
    game.driver.StepSeconds(6);
    game.driver.Capture();
    const auto before = mr_bench::AllocCount();
    for (auto _ : state) {
        game.driver.Step();
        benchmark::DoNotOptimize(game.driver.Capture());
    }
    mr_bench::ReportAllocs(state, before);
}
BENCHMARK(BM_MainSceneFrameRendered)
    ->ArgName("map")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);

void BM_HandInOnAFullBoard(benchmark::State& state) {
    MapRun game;
    auto* detail = Gameplay::GameQuestDetail::current.Get();
    auto* context = Gameplay::GameContext::Instance();
    if (!game.map || !detail) {
        state.SkipWithError("the main scene has no map");
        return;
    }
    const auto* quest = context->questCategory->FindQuest("livingroom.water_plant");
    Gameplay::GameQuest* spot = nullptr;
    for (auto& ref : game.map->_allQuests)
        if (ref && ref->QuestConfig() == quest) spot = ref.Get();
    const auto* herb = context->catalogue->FindTemplate("Flower");
    Gameplay::GameBoardBlock* cell = game.board->BlockAt(6, 2);
    for (auto _ : state) {
        state.PauseTiming();
        // The quest open again and a herb in place of the last clear cell's item.
        Database::DB::questDbo.AddOrUpdateQuestInfo({quest->id, true, false});
        for (auto& info : spot->_questRelatedInfos)
            info.isCompleted = false;
        spot->Open(*quest, false);
        if (cell->item()) cell->RemoveItem(true);
        cell->PutItem(Gameplay::ItemFactory::CloneItem(*herb, 2, cell->gameObject()), false);
        game.driver.Step();
        state.ResumeTiming();
        spot->OnQuestDetail();  // the detail popup with the completion action
        detail->OnCompletedTask();
        state.PauseTiming();
        game.driver.StepSeconds(0.5);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HandInOnAFullBoard)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
