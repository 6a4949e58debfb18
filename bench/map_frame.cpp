// The map beside the board: one frame of the main scene with a full board, shown in the board
// view and in the hall view (the map, with every room open and a marker over every spot), both
// stepped headless without rendering and with the software renderer drawing each frame. And the
// hand-in: the detail popup shown and its button pressed for a quest whose item lies on a full
// board (the item taken, the rewards paid and saved, the spot's completion, the follower opened
// and the quest record written to the file, once).
//
// And the cats: the map's frame with every cat of the three rooms out of its box and kept
// walking (a cat that arrives is sent on to another spot of its room at once, so every frame
// moves, faces and plans for all of them and draws their pleas for attention) beside the same
// frame with every cat, box and bubble removed.
//
// Targets: the map's frame no slower than the full board's by more than half; the walking cats
// add at most a fifth to the map's frame.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "bench/main_scene_run.h"
#include "config/quest/GameQuestConfig.h"
#include "database/character/GameCharacterDbo.h"
#include "database/quest/GameQuestDbo.h"
#include "engine/Engine.h"
#include "engine/render/Display.h"
#include "engine/render/SoftwareRenderer.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/map/GameCharacter.h"
#include "gameplay/map/GameCharacterBubble.h"
#include "gameplay/map/GameCharacterManager.h"
#include "gameplay/map/GameMapManager.h"
#include "gameplay/map/GameMapView.h"
#include "gameplay/map/GameQuest.h"
#include "gameplay/map/GameQuestDetail.h"
#include "global/Context.h"

namespace {

using namespace Game::Logics;

struct MapRun : mr_bench::MainSceneRun {
    Gameplay::GameMapManager* map = Gameplay::GameMapManager::current().Get();
    int markers = 0;

    // The day's sign-in, offered over the hall at start, closed first.
    MapRun() : MainSceneRun("map") {
        driver.StepSeconds(0.5);  // it has scaled in
        driver.TapObject("Popup Root/HallPopups/HallSignIn/Panel/BtnClose");
        driver.StepSeconds(1);
    }

    // The game opens on the hall: the board view for the board's frame.
    void ShowBoard() {
        if (auto* hall = Global::Context::hallCtl().Get()) hall->OnShowBoard();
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

    // Every cat with a record and out of its box (the boxes gone), or with `withCats` false
    // every cat, box and bubble gone.
    std::vector<Gameplay::GameCharacter*> SetUpCats(bool withCats) {
        std::vector<Gameplay::GameCharacter*> cats;
        for (auto& entry : Gameplay::GameCharacterManager::_characters())
            if (engine::GameObject* object = entry.cat.Get())
                if (auto* cat = object->GetComponent<Gameplay::GameCharacter>())
                    cats.push_back(cat);
        auto& engine = engine::Engine::Current();
        for (Gameplay::GameCharacter* cat : cats) {
            const std::string& id = cat->Config()->id;
            if (engine::GameObject* box = cat->gameObject().parent()->Find("CatBox_" + id))
                engine.Destroy(*box);
            if (!withCats) {
                if (auto* bubble = cat->_bubble.Get()) engine.Destroy(bubble->gameObject());
                engine.Destroy(cat->gameObject());
                continue;
            }
            Database::DB::characterDbo().TryAddCharacterInfo(id);
            cat->Info();
            cat->Show();
        }
        if (!withCats) cats.clear();
        driver.Step();
        return cats;
    }
};

// Sends every cat that stands still on to a spot of its room, as its behaviour does after
// playing and idling.
void KeepWalking(const std::vector<Gameplay::GameCharacter*>& cats) {
    for (Gameplay::GameCharacter* cat : cats) {
        engine::NavAgent* agent = cat->_agent.Get();
        if (!agent || agent->IsMoving() || cat->_state == Gameplay::GameCharacter::State::Success)
            continue;
        auto* spots = Global::Context::Of<Gameplay::CatSpots>().Get();
        auto spot = spots ? spots->RandomSpotFor(*cat) : std::nullopt;
        if (!spot) continue;
        cat->_isMoving = false;
        cat->_moveToQuest = spot;
        cat->Move(spot->watchPoint);
        agent->SetDestination(spot->watchPoint);
    }
}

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

// cats 0: the map without cats; cats 1: with all of them walking. whole 0: the first room as
// the game opens on it (the other rooms' cats walk out of sight); whole 1: the whole map, every
// room open. Rendered: the software renderer draws each frame, redrawing only what changed
// (redrawn%: of the screen per frame); full 1: every frame redrawn whole, the reference.
void MapFrameCats(benchmark::State& state, bool rendered) {
    MapRun game;
    if (!game.board || !game.map || !Global::Context::Of<Gameplay::CatSpots>()) {
        state.SkipWithError("the main scene has no map");
        return;
    }
    if (state.range(1) == 1) game.ShowWholeMap();
    auto cats = game.SetUpCats(state.range(0) == 1);
    game.driver.StepSeconds(4);  // out of the celebration, on the way
    auto& display = game.driver.engine().Service<engine::Display>();
    engine::SoftwareRenderer renderer;
    renderer.SetFullRedraw(rendered && state.range(2) == 1);
    if (rendered) display.Draw(renderer);
    int walking = 0, frames = 0;
    double redrawn = 0;
    const auto before = mr_bench::AllocCount();
    for (auto _ : state) {
        KeepWalking(cats);
        game.driver.Step();
        if (rendered) {
            display.Draw(renderer);
            for (const engine::IRect& r : renderer.changed())
                redrawn += static_cast<double>(r.width()) * r.height();
        }
        for (Gameplay::GameCharacter* cat : cats)
            walking += cat->_state == Gameplay::GameCharacter::State::Walk;
        ++frames;
    }
    mr_bench::ReportAllocs(state, before);
    state.counters["cats"] = static_cast<double>(cats.size());
    state.counters["walking"] = frames ? static_cast<double>(walking) / frames : 0;
    if (rendered) state.counters["redrawn%"] = 100 * redrawn / (frames * 720.0 * 1280.0);
}

void BM_MapFrameCats(benchmark::State& state) {
    MapFrameCats(state, false);
}
BENCHMARK(BM_MapFrameCats)
    ->ArgNames({"cats", "whole"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);

void BM_MapFrameCatsRendered(benchmark::State& state) {
    MapFrameCats(state, true);
}
BENCHMARK(BM_MapFrameCatsRendered)
    ->ArgNames({"cats", "whole", "full"})
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);

void BM_HandInOnAFullBoard(benchmark::State& state) {
    MapRun game;
    auto* detail = Gameplay::GameQuestDetail::current().Get();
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
        Database::DB::questDbo().AddOrUpdateQuestInfo({quest->id, true, false});
        Database::DB::questDbo().Save();  // on disk open again: the hand-in must write it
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
