// A room played to its end on the real main scene: the next room opens, is named by a toast
// and the map glides onto it; the cats of the finished room keep walking about it; a cat
// takes a tap near it before the marker behind it, and its bubble leaves a marker's tap alone.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "config/quest/GameQuestCategory.h"
#include "config/quest/GameQuestConfig.h"
#include "config/quest/GameQuestGraph.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "database/quest/GameQuestDbo.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/map/GameCatBox.h"
#include "gameplay/map/GameCharacter.h"
#include "gameplay/map/GameCharacterBubble.h"
#include "gameplay/map/GameMapView.h"
#include "gameplay/map/GameQuestDetail.h"
#include "gameplay/map/GameRoleDetail.h"
#include "global/CommonTip.h"
#include "global/Context.h"
#include "map/MapGame.h"
#include "support/TempFolder.h"

using namespace maptest;
using Game::Logics::Database::DB;
using Game::Logics::Gameplay::GameCatBox;
using Game::Logics::Gameplay::GameCharacter;
using Game::Logics::Gameplay::GameContext;
using Game::Logics::Gameplay::GameQuestDetail;
using Game::Logics::Gameplay::GameQuestNode;
using Game::Logics::Gameplay::GameRoleDetail;

namespace {

constexpr const char* Objects = "UI Root/Hall/MapView/Map/Content/Room_livingroom/Objects/";

GameCharacter& Mimi(MapGame& game) {
    engine::GameObject* cat = game.driver().FindObject(std::string(Objects) + "Cat_mimi");
    if (!cat) throw std::runtime_error("no mimi");
    return *cat->GetComponent<GameCharacter>();
}

void LetMimiOut(MapGame& game) {
    game.ShowMap();
    engine::GameObject* box = game.driver().FindObject(std::string(Objects) + "CatBox_mimi");
    ASSERT_NE(box, nullptr);
    game.TapOn(*box);
    game.game().Wait(4);
    ASSERT_TRUE(Mimi(game).IsShow());
}

// Hands in every quest of the living room as they open (levelling up for the locked ones).
void FinishTheLivingRoom(MapGame& game) {
    for (int guard = 0; guard < 30 && !DB::questDbo().IsRoomOpen("kitchen"); ++guard) {
        std::string next;
        for (GameQuest* spot : game.map().FindOpenedQuests())
            if (spot->QuestConfig()->id.rfind("livingroom.", 0) == 0) {
                next = spot->QuestConfig()->id;
                break;
            }
        if (next.empty()) {
            DB::player().ChangeLevel(true);  // the quests left wait for a level
            game.game().Wait(0.2);
            continue;
        }
        game.PlaceWanted(next);
        game.HandIn(next);
        ASSERT_TRUE(DB::questDbo().IsCompleted(next)) << next;
    }
    ASSERT_TRUE(DB::questDbo().IsRoomOpen("kitchen"));
}

}  // namespace

TEST(FinishedRoom, TheNextRoomIsNamedAndTheMapGlidesOntoIt) {
    testsupport::TempFolder dir;
    MapGame game(dir.path());
    game.ShowMap();
    const float livingRoomX = game.map().mapView->position().x;
    FinishTheLivingRoom(game);
    engine::GameObject* kitchen = game.map().RoomObject("kitchen");
    ASSERT_NE(kitchen, nullptr);
    const float kitchenX = kitchen->transform.localPosition.x;
    ASSERT_GT(kitchenX, livingRoomX + 100);
    // HandIn waited 3 s after the last hand-in: the glide is over and the toast told it.
    auto* tip = Game::Logics::Global::Context::tip().Get();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->_textMsg->text, "新房间开放了：厨房！");
    EXPECT_NEAR(game.map().mapView->position().x, kitchenX, 1);
    EXPECT_FALSE(game.map().roomVeils[1].second->activeSelf());
}

// The player hands in the living room's last quest and is off to the board before the room's
// change has played: the map waits, and glides onto the kitchen and names it once the player
// is back on the hall; the kitchen's markers then take taps there.
TEST(FinishedRoom, OffToTheBoardRightAfterTheLastHandInTheMapGlidesOnTheWayBack) {
    testsupport::TempFolder dir;
    const std::string last = "livingroom.fireplace";
    std::vector<std::string> others;
    {
        MapGame first(dir.path());
        for (const auto& graph : GameContext::Instance()->questCategory->graphs)
            if (graph->id == "livingroom")
                for (const auto& node : graph->nodes())
                    if (auto* q = dynamic_cast<const GameQuestNode*>(node.get()))
                        if (q->questConfig->id != last) others.push_back(q->questConfig->id);
    }
    // A save one hand-in from the living room's end.
    engine::Json save = engine::Json::parse(std::ifstream(dir.path() / "save.json"));
    auto& quests = save["GameQuestDbo"]["questInfoDic"];
    for (const std::string& id : others)
        quests[id] = {{"questId", id}, {"isOpen", true}, {"isCompleted", true}};
    quests[last] = {{"questId", last}, {"isOpen", true}, {"isCompleted", false}};
    save["KeyPlayerDBO"]["level"] = 10;
    std::filesystem::remove(dir.path() / "save.json.bak");
    std::ofstream(dir.path() / "save.json") << save.dump();

    MapGame game(dir.path());
    game.ShowMap();
    game.game().CloseSignIn();
    const float livingRoomX = game.map().mapView->position().x;
    game.PlaceWanted(last);
    // Through the to-do list, its one row (the fireplace is at the room's edge, off the screen).
    ASSERT_TRUE(game.driver().TapObject("UI Root/Hall/HallButtons/BtnTodo"));
    game.game().Wait(0.5);
    ASSERT_TRUE(game.driver().TapObject("Popup Root/QuestTodoList/Panel/List/Content/Row0"));
    game.game().Wait(1.2);
    game.PressDetailButton();
    game.game().Wait(0.8);
    ASSERT_TRUE(DB::questDbo().IsCompleted(last));
    ASSERT_TRUE(DB::questDbo().IsRoomOpen("kitchen"));
    game.game().ShowBoard();
    game.game().Wait(4);
    auto* tip = Game::Logics::Global::Context::tip().Get();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->_textMsg->text, "");  // not named while the board is shown
    const float boardX = game.map().mapView->position().x;

    game.ShowMap();
    game.game().CloseSignIn();  // the day's sign-in comes up again on the hall
    game.game().Wait(2);
    EXPECT_EQ(tip->_textMsg->text, "新房间开放了：厨房！");
    engine::GameObject* kitchen = game.map().RoomObject("kitchen");
    ASSERT_NE(kitchen, nullptr);
    EXPECT_GT(kitchen->transform.localPosition.x, livingRoomX + 100);
    EXPECT_NEAR(game.map().mapView->position().x, kitchen->transform.localPosition.x, 1);
    EXPECT_NE(boardX, game.map().mapView->position().x);
    const std::string first = game.map().FindOpenedQuests().front()->QuestConfig()->id;
    ASSERT_EQ(first.rfind("kitchen.", 0), 0u) << first;
    game.TapQuest(first);
    game.game().Wait(0.5);
    EXPECT_TRUE(GameQuestDetail::current()->isOpen());
}

TEST(FinishedRoom, ItsCatsKeepWalkingAboutIt) {
    testsupport::TempFolder dir;
    MapGame game(dir.path());
    LetMimiOut(game);
    FinishTheLivingRoom(game);
    GameCharacter& mimi = Mimi(game);
    // Over two minutes the cat walks off again and again, to more than one place.
    std::set<std::pair<int, int>> places;
    int walks = 0;
    bool walking = false;
    for (int second = 0; second < 120; ++second) {
        game.game().Wait(1);
        engine::Vec2 at = mimi.gameObject().transform.localPosition.xy();
        places.insert({static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))});
        bool now = mimi._state == GameCharacter::State::Walk;
        walks += now && !walking;
        walking = now;
    }
    EXPECT_GE(walks, 3);
    EXPECT_GE(places.size(), 10u);
}

TEST(FinishedRoom, ACatTakesATapNearItBeforeTheMarkerBehindIt) {
    testsupport::TempFolder dir;
    MapGame game(dir.path());
    LetMimiOut(game);
    GameCharacter& mimi = Mimi(game);
    GameQuest* corner = game.SpotOf(Q("sweep"));
    ASSERT_NE(corner, nullptr);
    auto& ui = game.driver().engine().Service<engine::UiSystem>();
    ui.Layout();
    const engine::Vec2 marker = ui.CanvasRectOf(corner->_questStatus->gameObject()).center();
    // The cat stands still just below the marker: the marker's centre is a little above the
    // cat's own rectangle, inside its tap area.
    mimi.PlaySuccess();
    const engine::RectF r = ui.CanvasRectOf(mimi.gameObject());
    const float zoom = game.map().mapView->zoom();
    const engine::Vec2 shift{(marker.x - r.center().x) / zoom,
                             -(marker.y + r.h * 0.5f + 10 - r.center().y) / zoom};
    mimi.gameObject().transform.localPosition.x += shift.x;
    mimi.gameObject().transform.localPosition.y += shift.y;
    ui.Layout();
    ASSERT_FALSE(ui.CanvasRectOf(mimi.gameObject()).Contains(marker));
    game.driver().Tap(marker.x, marker.y);
    game.game().Wait(0.5);
    EXPECT_TRUE(GameRoleDetail::Find()->shown());
    EXPECT_FALSE(GameQuestDetail::current()->isOpen());
}

TEST(FinishedRoom, ACatsBubbleLeavesTheTapToTheMarkerUnderIt) {
    testsupport::TempFolder dir;
    MapGame game(dir.path());
    LetMimiOut(game);
    GameCharacter& mimi = Mimi(game);
    auto& ui = game.driver().engine().Service<engine::UiSystem>();
    game.game().Wait(GameCharacter::BubbleSeconds + 0.5);  // the greeting gives way to the plea
    ASSERT_TRUE(mimi._bubble->IsShow);
    GameQuest* corner = game.SpotOf(Q("sweep"));
    ASSERT_NE(corner, nullptr);
    // The cat stands still where its bubble covers the corner's marker.
    mimi.PlaySuccess();
    ui.Layout();
    const engine::Vec2 marker = ui.CanvasRectOf(corner->_questStatus->gameObject()).center();
    const engine::Vec2 bubble = ui.CanvasRectOf(mimi._bubble->gameObject()).center();
    const float zoom = game.map().mapView->zoom();
    mimi.gameObject().transform.localPosition.x += (marker.x - bubble.x) / zoom;
    mimi.gameObject().transform.localPosition.y -= (marker.y - bubble.y) / zoom;
    game.driver().Step(2);
    ui.Layout();
    ASSERT_TRUE(ui.CanvasRectOf(mimi._bubble->gameObject()).Contains(marker));
    game.TapQuest(Q("sweep"));
    EXPECT_TRUE(GameQuestDetail::current()->isOpen());
    EXPECT_FALSE(GameRoleDetail::Find()->shown());
}
