// The quest loop played on the real main scene: a new game opens the first room's first quests,
// merging makes a marker point "can complete", the hand-in takes the items, pays, opens the
// followers and changes the room, and all of it comes back after a restart.
#include <gtest/gtest.h>

#include <fstream>

#include "config/quest/GameQuestConfig.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "database/bag/GameInventoryDbo.h"
#include "database/bag/GameItemQueueDbo.h"
#include "database/quest/GameQuestDbo.h"
#include "engine/Engine.h"
#include "engine/net/Reachability.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/map/GameQuestDetail.h"
#include "global/Context.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"
#include "map/MapGame.h"
#include "sdk/testads/TestAdOverlay.h"
#include "support/TempFolder.h"

using namespace maptest;
using Game::Logics::Database::DB;
using Game::Logics::Gameplay::GameQuestDetail;

namespace {

struct QuestPlay : ::testing::Test {
    testsupport::TempFolder dir;
    std::unique_ptr<MapGame> game = std::make_unique<MapGame>(dir.path());

    void Restart() {
        game.reset();
        game = std::make_unique<MapGame>(dir.path());
    }
    bool Entry(const std::string& id, bool open, bool completed) {
        Game::Logics::Database::GameQuestInfoDbo info;
        return DB::questDbo().TryGet(id, info) && info.isOpen == open &&
               info.isCompleted == completed;
    }
};

}  // namespace

TEST_F(QuestPlay, ANewGameOpensTheFirstRoomsStartQuests) {
    EXPECT_EQ(DB::questDbo().openedRooms, std::vector<std::string>{"livingroom"});
    EXPECT_TRUE(Entry(Q("sweep"), true, false));
    EXPECT_TRUE(Entry(Q("water_plant"), true, false));
    EXPECT_EQ(DB::questDbo().questInfoDic.size(), 2u);
    EXPECT_TRUE(game->IsOpenOnMap(Q("sweep")));
    EXPECT_TRUE(game->IsOpenOnMap(Q("water_plant")));
    EXPECT_EQ(game->LookOf("PlantStand"), "LivingRoom_PlantStand_Wilted");
    EXPECT_EQ(game->LookOf("Sofa"), "");  // not open yet: the scene look
    // The record is on disk already: the quest record writes through.
    std::ifstream saved(dir.path() / "save.json");
    std::string text((std::istreambuf_iterator<char>(saved)), {});
    EXPECT_NE(text.find("livingroom.water_plant"), std::string::npos);
}

TEST_F(QuestPlay, MergingTheWantedItemMakesTheMarkerPointCanComplete) {
    EXPECT_EQ(game->Pointer(Q("water_plant")), "IdlePointer");
    game->game().Drag(2, 0, 3, 0);  // two sprouts make the herb the plant wants
    game->game().Wait(1);
    EXPECT_EQ(game->game().Cell(3, 0), "Flower:2");
    EXPECT_EQ(game->Pointer(Q("water_plant")), "PointerCanComplete");
    EXPECT_EQ(game->Pointer(Q("sweep")), "IdlePointer");
    // The board marks the item an open quest wants.
    auto* mark = game->game().At(3, 0)->_itemInQuestStatus.Get();
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->activeSelf());
}

TEST_F(QuestPlay, HandingInTakesPaysOpensTheFollowerChangesTheRoomAndSurvivesARestart) {
    game->game().Drag(2, 0, 3, 0);
    game->ShowMap();
    int gold = DB::player().gold, exp = DB::player().exp;
    game->TapQuest(Q("water_plant"));
    EXPECT_TRUE(game->driver().ShowsText("完成"));
    game->PressDetailButton();
    game->driver().Step(1);
    // Written through at once: the file holds the completion and the follower before any tick.
    engine::Json saved = engine::Json::parse(std::ifstream(dir.path() / "save.json"));
    EXPECT_TRUE(saved["GameQuestDbo"]["questInfoDic"][Q("water_plant")]["isCompleted"]);
    EXPECT_TRUE(saved["GameQuestDbo"]["questInfoDic"][Q("flowerpot")]["isOpen"]);
    // ... in the same write as the herb taken off the board and the gold paid: a kill now
    // neither keeps the handed-in item nor loses the reward.
    EXPECT_TRUE(saved["GameBoardDbo"]["blocks"][3]["itemDbo"].is_null());
    EXPECT_EQ(saved["KeyPlayerDBO"]["gold"], gold + 20);
    game->game().Wait(3);

    EXPECT_EQ(game->game().Cell(3, 0), "-");  // the herb was handed in
    EXPECT_EQ(DB::player().gold, gold + 20);
    EXPECT_EQ(DB::player().exp, exp + 3);
    EXPECT_TRUE(Entry(Q("water_plant"), true, true));
    EXPECT_TRUE(Entry(Q("flowerpot"), true, false));  // its follower, on the same spot
    EXPECT_TRUE(game->IsOpenOnMap(Q("flowerpot")));
    EXPECT_FALSE(game->IsOpenOnMap(Q("water_plant")));
    EXPECT_EQ(game->LookOf("PlantStand"), "LivingRoom_PlantStand_Empty");
    EXPECT_TRUE(game->driver().Logged("Event_CompleteQuest_Ad] Name=Q_LivingRoom_WaterPlant"));

    Restart();
    EXPECT_TRUE(Entry(Q("water_plant"), true, true));
    EXPECT_TRUE(Entry(Q("flowerpot"), true, false));
    EXPECT_EQ(game->LookOf("PlantStand"), "LivingRoom_PlantStand_Empty");
    EXPECT_TRUE(game->IsOpenOnMap(Q("flowerpot")));
    EXPECT_EQ(DB::player().gold, gold + 20);
}

TEST_F(QuestPlay, TheRoomPlaysItsChangeAndRestsOnTheFinalLook) {
    game->PlaceWanted(Q("sweep"));
    game->ShowMap();
    game->TapQuest(Q("sweep"));
    game->PressDetailButton();
    game->game().Wait(0.1);
    EXPECT_EQ(game->LookOf("Corner"), "LivingRoom_Corner_Sweeping");
    // The plain hand-in plays no ad over the room.
    EXPECT_FALSE(game->driver().FindObject(Game::Logics::SDK::TestAdOverlay::ObjectName));
    game->game().Wait(3);
    EXPECT_EQ(game->LookOf("Corner"), "LivingRoom_Corner_Tidy");
    // Both followers opened, in connection order, on their own spots.
    EXPECT_TRUE(Entry(Q("fix_sofa"), true, false));
    EXPECT_TRUE(Entry(Q("wash_window"), true, false));
    EXPECT_EQ(game->LookOf("Sofa"), "LivingRoom_Sofa_Broken");
    EXPECT_EQ(game->LookOf("Window"), "LivingRoom_Window_Dirty");
    Restart();
    EXPECT_EQ(game->LookOf("Corner"), "LivingRoom_Corner_Tidy");
}

TEST_F(QuestPlay, FollowersAreAnnouncedInConnectionOrder) {
    std::vector<std::string> opened;
    ZRKit::EventManager::AddListener(
        ZRKit::GameEvent::GameplayQuestOpen, this,
        [&](const std::any& p) {
            opened.push_back(std::any_cast<const Game::Logics::Gameplay::GameQuestConfig*>(p)->id);
        },
        5);
    game->PlaceWanted(Q("sweep"));
    game->ShowMap();
    game->HandIn(Q("sweep"));
    ZRKit::EventManager::RemoveListener(ZRKit::GameEvent::GameplayQuestOpen, this);
    EXPECT_EQ(opened, (std::vector<std::string>{Q("fix_sofa"), Q("wash_window"), Q("armchair")}));
}

TEST_F(QuestPlay, AQuestBehindAJoinOpensOnceBothBeforeItAreHandedIn) {
    game->PlaceWanted(Q("sweep"));
    game->ShowMap();
    game->HandIn(Q("sweep"));
    game->PlaceWanted(Q("fix_sofa"));
    game->HandIn(Q("fix_sofa"));
    Game::Logics::Database::GameQuestInfoDbo rug;
    EXPECT_FALSE(DB::questDbo().TryGet(Q("rug"), rug) && rug.isOpen);  // wash_window is open
    EXPECT_TRUE(Entry(Q("wash_window"), true, false));
    EXPECT_FALSE(game->IsOpenOnMap(Q("rug")));
    game->PlaceWanted(Q("wash_window"));
    game->HandIn(Q("wash_window"));
    EXPECT_TRUE(Entry(Q("rug"), true, false));
    EXPECT_TRUE(game->IsOpenOnMap(Q("rug")));
}

TEST_F(QuestPlay, ALevelQuestStaysLockedUntilTheLevel) {
    game->game().Drag(2, 0, 3, 0);
    game->ShowMap();
    game->HandIn(Q("water_plant"));
    game->PlaceWanted(Q("flowerpot"));
    game->HandIn(Q("flowerpot"));
    ASSERT_TRUE(Entry(Q("lamp"), true, false));
    GameQuest* lamp = game->SpotOf(Q("lamp"));
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->_questStatus->IconAnimation(), "UnlockAreaIdle");
    EXPECT_FALSE(game->IsOpenOnMap(Q("lamp")));  // shown on the map, not in the lists
    DB::player().ChangeLevel(true);              // level 2
    game->game().Wait(0.5);
    EXPECT_TRUE(game->IsOpenOnMap(Q("lamp")));
    EXPECT_TRUE(lamp->IsUnLock());
}

TEST_F(QuestPlay, AnUnmetQuestSendsThePlayerToTheBoard) {
    game->ShowMap();
    EXPECT_FALSE(game->BoardShown());
    game->TapQuest(Q("sweep"));
    EXPECT_TRUE(game->driver().ShowsText("现在开始"));
    // The board changes while the popup is open: it keeps its state.
    game->PlaceWanted(Q("sweep"));
    EXPECT_TRUE(game->driver().ShowsText("现在开始"));
    game->PressDetailButton();
    EXPECT_TRUE(game->driver().StepUntil([&] { return game->BoardShown(); }, 3));
    EXPECT_TRUE(Entry(Q("sweep"), true, false));
}

TEST_F(QuestPlay, ASecondPressWhileThePopupClosesDoesNothing) {
    game->Place(1, 0, "Flower", 2);
    game->Place(4, 0, "Flower", 2);
    game->ShowMap();
    game->TapQuest(Q("water_plant"));
    game->PressDetailButton();
    game->driver().Step(2);
    GameQuestDetail::current()->OnCompletedTask();  // the finger again, as the popup shrinks
    game->game().Wait(2);
    EXPECT_EQ(game->game().Cell(4, 0), "Flower:2");  // one herb handed in, not two
    EXPECT_FALSE(game->BoardShown());                // and no trip to the board
}

TEST_F(QuestPlay, HandInTakesBoardItemsInCellOrderAndLeavesTheRest) {
    // Three herbs; the quest wants one: the first in cell order goes.
    game->Place(1, 0, "Flower", 2);
    game->Place(4, 0, "Flower", 2);
    game->Place(0, 1, "Flower", 2);
    game->ShowMap();
    game->HandIn(Q("water_plant"));
    EXPECT_EQ(game->game().Cell(1, 0), "-");
    EXPECT_EQ(game->game().Cell(4, 0), "Flower:2");
    EXPECT_EQ(game->game().Cell(0, 1), "Flower:2");
}

TEST_F(QuestPlay, ItemRewardsWaitInTheQueue) {
    game->PlaceWanted(Q("sweep"));
    game->ShowMap();
    game->HandIn(Q("sweep"));
    std::size_t queued = DB::itemQueueDbo().itemConfigs.size();
    game->PlaceWanted(Q("fix_sofa"));
    game->HandIn(Q("fix_sofa"));  // pays 40 gold, 5 experience and a herb
    ASSERT_EQ(DB::itemQueueDbo().itemConfigs.size(), queued + 1);
    EXPECT_EQ(DB::itemQueueDbo().itemConfigs.back().level, 2);
}

TEST_F(QuestPlay, WithoutNetworkTheDoublingAdOnlyShowsItsTipAndThePlainHandInGoesOn) {
    game->driver().engine().Service<engine::Reachability>().Force(false);
    game->game().Wait(1.5);  // the network flag is checked every second
    game->PlaceWanted(Q("sweep"));
    game->ShowMap();
    int gold = DB::player().gold;
    game->TapQuest(Q("sweep"));
    ASSERT_TRUE(game->driver().TapObject("Popup Root/QuestDetail/Panel/BtnAd/Face"));
    game->game().Wait(0.5);
    EXPECT_FALSE(game->driver().FindObject(Game::Logics::SDK::TestAdOverlay::ObjectName));
    EXPECT_TRUE(game->driver().ShowsText("当前无网络"));
    EXPECT_TRUE(Entry(Q("sweep"), true, false));  // nothing handed in for an ad not shown
    game->PressDetailButton();
    game->game().Wait(2);
    EXPECT_TRUE(Entry(Q("sweep"), true, true));
    EXPECT_EQ(DB::player().gold, gold + 20);
}

TEST_F(QuestPlay, HandInTakesTheBoardFirstThenTheBag) {
    // The sofa wants two wrenches: one stays on the board, two go into the bag.
    game->PlaceWanted(Q("sweep"));
    game->ShowMap();
    game->HandIn(Q("sweep"));
    game->game().ShowBoard();
    game->Place(1, 0, "GardenTools", 2);
    game->Place(4, 0, "GardenTools", 2);
    game->Place(0, 1, "GardenTools", 2);
    auto& board = game->game().board();
    engine::Vec2 bag =
        game->driver()
            .engine()
            .Service<engine::UiSystem>()
            .CanvasRectOf(
                Game::Logics::Global::Context::Of<Game::Logics::Gameplay::InventoryStrip>()
                    ->gameObject())
            .center();
    game->game().Wait(1);
    for (auto [col, row] : {std::pair{4, 0}, std::pair{0, 1}}) {
        engine::Vec2 from = board.CellCanvasPoint(col, row);
        game->driver().Drag(from.x, from.y, bag.x, bag.y);
        game->game().Wait(0.5);
    }
    const std::string wrench = board.BlockAt(1, 0)->item()->Config()->id;
    ASSERT_EQ(DB::inventoryDbo().Count(wrench, 2), 2);
    game->ShowMap();
    EXPECT_EQ(game->Pointer(Q("fix_sofa")), "PointerCanComplete");
    game->HandIn(Q("fix_sofa"));
    EXPECT_EQ(game->game().Cell(1, 0), "-");            // the board's went first
    EXPECT_EQ(DB::inventoryDbo().Count(wrench, 2), 1);  // then one from the bag
    EXPECT_TRUE(Entry(Q("fix_sofa"), true, true));
}
