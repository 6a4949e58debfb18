// A save whose garden was finished before an update added the rooms after it, played on the
// real main scene: the next room opens at start, is named by the toast once the player sees
// the map (which glides onto it), and its first quest is handed in and saved as any other;
// started again, the map opens on that room.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "config/map/MapRooms.h"
#include "config/quest/GameQuestCategory.h"
#include "config/quest/GameQuestConfig.h"
#include "config/quest/GameQuestGraph.h"
#include "database/DB.h"
#include "database/quest/GameQuestDbo.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/map/GameMapView.h"
#include "global/CommonTip.h"
#include "global/Context.h"
#include "map/MapGame.h"
#include "support/TempFolder.h"

using namespace maptest;
using engine::Json;
using Game::Logics::Database::DB;
using Game::Logics::Gameplay::GameContext;
using Game::Logics::Gameplay::GameQuestNode;

TEST(NextRoom, AGardenFinishedBeforeTheUpdateOpensTheNextRoomNamedAndPlayable) {
    testsupport::TempFolder dir;
    std::vector<std::string> rooms, done;
    std::string next, first, firstDone;
    {
        MapGame game(dir.path());
        const auto& category = *GameContext::Instance()->questCategory;
        for (std::size_t i = 0; i + 1 < category.graphs.size() && next.empty(); ++i) {
            rooms.push_back(category.graphs[i]->id);
            for (const auto& node : category.graphs[i]->nodes())
                if (auto* q = dynamic_cast<const GameQuestNode*>(node.get()))
                    done.push_back(q->questConfig->id);
            if (category.graphs[i]->id == "garden") next = category.graphs[i + 1]->id;
        }
        ASSERT_FALSE(next.empty());
        for (const auto& graph : category.graphs)
            if (graph->id == next) first = category.GetFirstQuests(*graph).front()->id;
        for (const auto& room : Game::Logics::Gameplay::MapRooms::Load(category).rooms)
            for (const auto& spot : room.spots)
                for (const auto& q : spot.quests)
                    if (q.quest == first) firstDone = q.completedStatus;
    }
    ASSERT_EQ(next, "bedroom");
    // Every quest up to the garden's party handed in, the rooms up to the garden open.
    Json save = Json::parse(std::ifstream(dir.path() / "save.json"));
    for (const std::string& id : done)
        save["GameQuestDbo"]["questInfoDic"][id] = {
            {"questId", id}, {"isOpen", true}, {"isCompleted", true}};
    save["GameQuestDbo"]["openedRooms"] = rooms;
    std::filesystem::remove(dir.path() / "save.json.bak");
    std::ofstream(dir.path() / "save.json") << save.dump();

    auto game = std::make_unique<MapGame>(dir.path());
    EXPECT_EQ(DB::questDbo().openedRooms.back(), next);
    game->ShowMap();
    // The day's sign-in is over the map: the new room waits for the player to close it.
    game->game().Wait(3);
    auto* tip = Game::Logics::Global::Context::tip().Get();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->_textMsg->text, "");
    ASSERT_TRUE(game->driver().TapObject("Popup Root/HallPopups/HallSignIn/Panel/BtnClose"));
    game->game().Wait(3);  // then it is named, and the map glides there
    EXPECT_EQ(tip->_textMsg->text, "新房间开放了：卧室！");
    engine::GameObject* room = game->map().RoomObject(next);
    ASSERT_NE(room, nullptr);
    EXPECT_NEAR(game->map().mapView->position().x, room->transform.localPosition.x, 1);
    EXPECT_FALSE(game->map().roomVeils[rooms.size()].second->activeSelf());
    EXPECT_TRUE(game->IsOpenOnMap(first));
    GameQuest* spot = game->SpotOf(first);
    ASSERT_NE(spot, nullptr);
    const std::string spotName = spot->gameObject().name.substr(std::string("Spot_").size());

    game->PlaceWanted(first);
    game->HandIn(first);
    EXPECT_TRUE(DB::questDbo().IsCompleted(first));
    EXPECT_EQ(game->LookOf(spotName), firstDone);
    const Json saved = Json::parse(std::ifstream(dir.path() / "save.json"));
    EXPECT_TRUE(saved["GameQuestDbo"]["questInfoDic"][first]["isCompleted"].get<bool>());

    // Started again, the map opens on the room being played, its spot as it was left.
    const float roomX = room->transform.localPosition.x;
    game.reset();
    game = std::make_unique<MapGame>(dir.path());
    game->ShowMap();
    EXPECT_NEAR(game->map().mapView->position().x, roomX, 1);
    EXPECT_EQ(game->LookOf(spotName), firstDone);
}
