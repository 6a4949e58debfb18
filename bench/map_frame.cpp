// The map beside the board: one frame of the main scene with a full board, shown in the board
// view and in the hall view (the map, with every room open and a marker over every spot), both
// stepped headless without rendering and with the software renderer drawing each frame. And the
// hand-in: the detail popup shown and its button pressed for a quest whose item lies on a full
// board (the item taken, the rewards paid and saved, the spot's completion, the follower opened
// and the quest record written to the file, once).
//
// Target: the map's frame no slower than the full board's by more than half.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "bench/main_scene_run.h"
#include "config/quest/GameQuestConfig.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/map/GameMapManager.h"
#include "gameplay/map/GameMapView.h"
#include "gameplay/map/GameQuest.h"
#include "gameplay/map/GameQuestDetail.h"
#include "global/Context.h"

namespace {

using namespace Game::Logics;

struct MapRun : mr_bench::MainSceneRun {
    Gameplay::GameMapManager* map = Gameplay::GameMapManager::current.Get();
    int markers = 0;

    MapRun() : MainSceneRun("map") {}

    // The game opens on the hall: the board view for the board's frame.
    void ShowBoard() {
        if (auto* hall = Global::Context::hallCtl.Get()) hall->OnShowBoard();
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
        if (auto* view = map->mapView.Get()) {
            view->minZoom = 0.3f;
            view->SetCamera({720, 0}, 0.3f);
        }
    }
};

// map 0: the board view; map 1: the map. Rendered: the software renderer draws each frame.
void MainSceneFrame(benchmark::State& state, bool rendered) {
    MapRun game;
    if (!game.board || !game.map) {
        state.SkipWithError("the main scene has no board or map");
        return;
    }
    if (state.range(0) == 1)
        game.ShowWholeMap();
    else
        game.ShowBoard();
    game.driver.StepSeconds(6);  // warm
    if (rendered) game.driver.Capture();
    const auto before = mr_bench::AllocCount();
    for (auto _ : state) {
        game.driver.Step();
        if (rendered) benchmark::DoNotOptimize(game.driver.Capture());
    }
    mr_bench::ReportAllocs(state, before);
    state.counters["markers"] = game.markers;
}

void BM_MainSceneFrame(benchmark::State& state) {
    MainSceneFrame(state, false);
}
BENCHMARK(BM_MainSceneFrame)
    ->ArgName("map")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);

void BM_MainSceneFrameRendered(benchmark::State& state) {
    MainSceneFrame(state, true);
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
    if (!game.board || !game.map || !detail) {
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
        // The quest open again and a herb in place of a clear cell's item.
        Database::DB::questDbo.AddOrUpdateQuestInfo({quest->id, true, false});
        Database::DB::questDbo.Save();  // on disk open again: the hand-in must write it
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
