// The quest record across starts: repairs after an update (ValidateQuest), rooms opening one
// after another, each opened room's cats getting their records.
#include <gtest/gtest.h>

#include <fstream>

#include "config/map/MapRooms.h"
#include "config/quest/GameQuestCategory.h"
#include "config/quest/GameQuestGraph.h"
#include "database/DB.h"
#include "database/character/GameCharacterDbo.h"
#include "database/orders/DailyOrderDbo.h"
#include "database/quest/GameQuestDbo.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/map/GameMapView.h"
#include "map/MapGame.h"
#include "support/TempFolder.h"

using namespace maptest;
using engine::Json;
using Game::Logics::Database::DB;

namespace {

struct QuestSave : ::testing::Test {
    testsupport::TempFolder dir;

    Json Saved() { return Json::parse(std::ifstream(dir.path() / "save.json")); }
    // The role ids that have a cat record, in id order.
    static std::vector<std::string> CatRecords() {
        std::vector<std::string> ids;
        for (const auto& [id, info] : DB::characterDbo().characterInfos)
            ids.push_back(id);
        return ids;
    }
    void Write(const Json& save) { std::ofstream(dir.path() / "save.json") << save.dump(); }
    // The quest ids of room `index`, in its graph's order (with a game running).
    static std::vector<std::string> RoomQuests(std::size_t index) {
        std::vector<std::string> ids;
        const auto& graph =
            *Game::Logics::Gameplay::GameContext::Instance()->questCategory->graphs.at(index);
        for (const auto& node : graph.nodes())
            if (auto* q = dynamic_cast<const Game::Logics::Gameplay::GameQuestNode*>(node.get()))
                ids.push_back(q->questConfig->id);
        return ids;
    }
    // Marks `ids` handed in in `save`.
    static void Complete(Json& save, const std::vector<std::string>& ids) {
        for (const std::string& id : ids)
            save["GameQuestDbo"]["questInfoDic"][id] = {
                {"questId", id}, {"isOpen", true}, {"isCompleted", true}};
    }
    // One run of the game that hands in the water plant quest, then the save is edited by
    // `edit` as an older version of the game would have left it.
    void PlayThenEdit(const std::function<void(Json&)>& edit) {
        {
            MapGame game(dir.path());
            game.game().Drag(2, 0, 3, 0);
            game.ShowMap();
            game.HandIn(Q("water_plant"));
        }
        Json save = Saved();
        edit(save);
        std::filesystem::remove(dir.path() / "save.json.bak");
        Write(save);
    }
};

}  // namespace

TEST_F(QuestSave, AnUpdateOpensAQuestAddedBehindACompletedOne) {
    PlayThenEdit([](Json& save) {
        // The old version had no flowerpot quest behind the water plant.
        save["GameQuestDbo"]["questInfoDic"].erase(Q("flowerpot"));
        save["appDbo"]["localVer"] = "0.0.1";
    });
    MapGame game(dir.path());
    Game::Logics::Database::GameQuestInfoDbo info;
    ASSERT_TRUE(DB::questDbo().TryGet(Q("flowerpot"), info));
    EXPECT_TRUE(info.isOpen);
    EXPECT_FALSE(info.isCompleted);
    EXPECT_TRUE(game.IsOpenOnMap(Q("flowerpot")));
}

TEST_F(QuestSave, TheSameVersionDoesNotRepair) {
    PlayThenEdit([](Json& save) { save["GameQuestDbo"]["questInfoDic"].erase(Q("flowerpot")); });
    MapGame game(dir.path());
    EXPECT_FALSE(DB::questDbo().HasQuest(Q("flowerpot")));
}

TEST_F(QuestSave, AFinishedRoomOpensTheNextWithItsStartQuests) {
    std::vector<std::string> livingRoom;
    {
        MapGame game(dir.path());
        livingRoom = RoomQuests(0);
    }
    Json save = Saved();
    // Every quest of the living room but the fireplace is done.
    std::erase(livingRoom, Q("fireplace"));
    Complete(save, livingRoom);
    save["GameQuestDbo"]["questInfoDic"][Q("fireplace")] = {
        {"questId", Q("fireplace")}, {"isOpen", true}, {"isCompleted", false}};
    Write(save);

    MapGame game(dir.path());
    EXPECT_EQ(DB::questDbo().openedRooms, std::vector<std::string>{"livingroom"});
    EXPECT_EQ(CatRecords(), (std::vector<std::string>{"mimi", "oreo"}));
    DB::characterDbo().FindCharacterInfo("mimi")->likability = 9;
    auto* veil = game.map().roomVeils[1].second.Get();
    ASSERT_NE(veil, nullptr);
    EXPECT_TRUE(veil->activeSelf());
    game.PlaceWanted(Q("fireplace"));
    game.ShowMap();
    game.HandIn(Q("fireplace"));
    EXPECT_EQ(DB::questDbo().openedRooms, (std::vector<std::string>{"livingroom", "kitchen"}));
    EXPECT_TRUE(DB::questDbo().IsOpen("kitchen.sink"));
    EXPECT_TRUE(DB::questDbo().IsOpen("kitchen.fridge"));
    EXPECT_TRUE(game.IsOpenOnMap("kitchen.sink"));
    // The kitchen's cats get their records; the living room's keep theirs.
    EXPECT_EQ(CatRecords(), (std::vector<std::string>{"ginger", "mimi", "oreo", "snowball"}));
    EXPECT_EQ(DB::characterDbo().FindCharacterInfo("mimi")->likability, 9);
    EXPECT_FALSE(DB::characterDbo().FindCharacterInfo("ginger")->isShow);
    EXPECT_FALSE(veil->activeSelf());
    EXPECT_TRUE(game.map().roomVeils[2].second->activeSelf());
    // The last quest of the room has no follower: its spot rests on its final look.
    EXPECT_EQ(game.LookOf("Fireplace"), "LivingRoom_Fireplace_Warm");
    EXPECT_FALSE(game.IsOpenOnMap(Q("fireplace")));
}

TEST_F(QuestSave, ARoomFinishedBeforeRoomsOpenedInTurnOpensItsFollowerAtStart) {
    std::vector<std::string> livingRoom;
    {
        MapGame game(dir.path());
        livingRoom = RoomQuests(0);
    }
    Json save = Saved();
    Complete(save, livingRoom);
    Write(save);
    MapGame game(dir.path());
    EXPECT_EQ(DB::questDbo().openedRooms, (std::vector<std::string>{"livingroom", "kitchen"}));
    EXPECT_TRUE(game.IsOpenOnMap("kitchen.sink"));
    EXPECT_EQ(CatRecords(), (std::vector<std::string>{"ginger", "mimi", "oreo", "snowball"}));
}

TEST_F(QuestSave, TheLastRoomsLastHandInShowsTheAllClearedNotice) {
    Game::Logics::Gameplay::MapRooms rooms;
    {
        MapGame game(dir.path());
        rooms = Game::Logics::Gameplay::MapRooms::Load(
            *Game::Logics::Gameplay::GameContext::Instance()->questCategory);
    }
    const std::string last = rooms.rooms.back().spots.back().quests.back().quest;
    Json save = Saved();
    for (const auto& room : rooms.rooms)
        for (const auto& spot : room.spots)
            for (const auto& q : spot.quests)
                save["GameQuestDbo"]["questInfoDic"][q.quest] = {
                    {"questId", q.quest}, {"isOpen", true}, {"isCompleted", q.quest != last}};
    save["GameQuestDbo"]["openedRooms"] = Json::array();
    for (const auto& room : rooms.rooms)
        save["GameQuestDbo"]["openedRooms"].push_back(room.id);
    Write(save);

    MapGame game(dir.path());
    auto* notice = game.driver().FindObject("Popup Root/HallClearAllTip");
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->activeSelf());
    game.PlaceWanted(last);
    game.ShowMap();
    game.map().mapView->TrackTarget(game.SpotOf(last)->QuestStatusPos(), {});
    game.game().Wait(1);
    game.HandIn(last);
    game.game().Wait(3);
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_TRUE(game.driver().ShowsText("更多房间即将到来"));
    // The game goes on: the day's orders are drawn at the last hand-in.
    EXPECT_EQ(DB::dailyOrderDbo().orders.size(), 3u);
    EXPECT_TRUE(game.driver().TapObject("Popup Root/HallClearAllTip/Panel/BtnOk"));
}
