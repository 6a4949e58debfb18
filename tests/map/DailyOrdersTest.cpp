// The daily orders of a finished game: what they may ask for and how they are drawn, and, on
// the real main scene, a game whose every room is done showing the "more rooms are coming"
// notice and three orders, one handed in and paid, and new ones the next day (not on a date
// set back).
#include <gtest/gtest.h>

#include <fstream>

#include "config/GameCatalogue.h"
#include "config/GameUpgradeableConfig.h"
#include "config/map/MapRooms.h"
#include "config/quest/GameQuestCategory.h"
#include "config/quest/GameQuestConfig.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "database/board/GameItemUnlockDbo.h"
#include "database/orders/DailyOrderDbo.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/map/DailyOrders.h"
#include "map/MapGame.h"
#include "support/TempFolder.h"

using namespace maptest;
using engine::Json;
using Game::Logics::Database::DailyOrderDbo;
using Game::Logics::Database::DB;
using Game::Logics::Gameplay::DailyOrders;
using Game::Logics::Gameplay::GameContext;
using Game::Logics::Gameplay::GameItemUnlockDbo;

namespace {

constexpr const char* HallBoard = "UI Root/Hall/HallButtons/BtnDailyOrders/Face";
constexpr const char* Rows = "Popup Root/QuestTodoList/Panel/List/Content/";

// A save whose every quest of every room is handed in, written over the one a first run left.
void FinishEveryRoom(const testsupport::TempFolder& dir) {
    Json save;
    {
        MapGame game(dir.path());
        const auto& quests = *GameContext::Instance()->questCategory;
        save = Json::parse(std::ifstream(dir.path() / "save.json"));
        Json rooms = Json::array();
        for (const auto& graph : quests.graphs)
            rooms.push_back(graph->id);
        for (const auto& quest : quests.configs())
            save["GameQuestDbo"]["questInfoDic"][quest->id] = {
                {"questId", quest->id}, {"isOpen", true}, {"isCompleted", true}};
        save["GameQuestDbo"]["openedRooms"] = rooms;
    }
    std::filesystem::remove(dir.path() / "save.json.bak");
    std::ofstream(dir.path() / "save.json") << save.dump();
}

}  // namespace

TEST(DailyOrderDraw, OrdersAskForQuestChainsAtLevelsThePlayerHasMetAndPayForThem) {
    testsupport::TempFolder dir;
    MapGame game(dir.path());
    const auto& context = *GameContext::Instance();
    // Nothing met: nothing to ask for, and a draw gives no order.
    EXPECT_TRUE(DailyOrders::Choices(*context.questCategory, GameItemUnlockDbo{}).empty());
    DailyOrderDbo empty;
    engine::Random random(7);
    DailyOrders::Draw(empty, {}, random, 2026001);
    EXPECT_TRUE(empty.orders.empty());
    EXPECT_EQ(empty.day, 2026001);

    // Every chain of every quest met at level 9, and a currency chain besides.
    GameItemUnlockDbo seen;
    int questTop = 0;
    for (const auto& quest : context.questCategory->configs())
        for (const auto& cond : quest->mergeConditions) {
            seen.unlockItems[cond.prefab->Config->id] = 9;
            questTop = std::max(questTop, cond.level);
        }
    seen.unlockItems[std::string(Game::Logics::Gameplay::GameUpgradeableConfig::GoldId)] = 3;
    auto choices = DailyOrders::Choices(*context.questCategory, seen);
    ASSERT_GE(choices.size(), 3u);
    for (const auto& c : choices) {
        EXPECT_FALSE(Game::Logics::Gameplay::GameUpgradeableConfig::IsSpecSpawnItem(c.chain->id));
        EXPECT_LE(c.topLevel, questTop);  // never above what a quest asked
    }
    DailyOrderDbo record;
    record.drawn = 6;  // two days drawn before
    for (int day = 0; day < 20; ++day) {
        DailyOrders::Draw(record, choices, random, 2026002 + day);
        ASSERT_EQ(record.orders.size(), 3u);
        std::vector<std::string> chains;
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& order = record.orders[i];
            EXPECT_EQ(order.number, 7 + day * 3 + static_cast<int>(i));
            EXPECT_FALSE(order.isCompleted);
            ASSERT_FALSE(order.items.empty());
            EXPECT_GT(order.gold, 0);
            EXPECT_GT(order.exp, 0);
            for (const auto& item : order.items) {
                const auto* chain = context.catalogue->FindChain(item.chainId);
                ASSERT_NE(chain, nullptr);
                auto choice = std::find_if(choices.begin(), choices.end(),
                                           [&](const auto& c) { return c.chain == chain; });
                ASSERT_NE(choice, choices.end());
                EXPECT_GE(item.level, std::min(2, choice->topLevel));
                EXPECT_LE(item.level, choice->topLevel);
                EXPECT_GE(item.quantity, 1);
                chains.push_back(item.chainId);
            }
        }
        // A day's items are of different chains while the choices last.
        if (chains.size() <= choices.size()) {
            std::sort(chains.begin(), chains.end());
            EXPECT_EQ(std::adjacent_find(chains.begin(), chains.end()), chains.end());
        }
    }
}

TEST(DailyOrderPlay, AFinishedGameShowsTheNoticeAndThreeOrdersPaysOneAndRenewsThemTheNextDay) {
    testsupport::TempFolder dir;
    FinishEveryRoom(dir);
    MapGame game(dir.path());
    game.ShowMap();
    game.game().CloseSignIn();
    auto& driver = game.driver();
    ASSERT_EQ(DB::dailyOrderDbo().orders.size(), 3u);
    const int firstDay = DB::dailyOrderDbo().day;
    EXPECT_TRUE(driver.ShowsText("每日订单 0/3"));  // the board on the hall

    ASSERT_TRUE(driver.TapObject(HallBoard));
    game.game().Wait(0.5);
    EXPECT_TRUE(driver.ShowsText("所有房间都完成啦"));
    EXPECT_TRUE(driver.ShowsText("更多房间即将到来"));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(driver.FindObject(std::string(Rows) + "Order" + std::to_string(i)));
    EXPECT_FALSE(driver.FindObject(std::string(Rows) + "Order3"));
    EXPECT_TRUE(driver.ShowsText("去合成"));  // nothing held yet

    // The first order's items appear on the board; the list shows it ready and it is handed in.
    const auto order = DB::dailyOrderDbo().orders[0];
    ASSERT_TRUE(driver.TapObject("Popup Root/QuestTodoList/Panel/Close"));
    game.game().Wait(0.6);
    auto held = [&](const Game::Logics::Database::DailyOrderItemDbo& item) {
        return game.game().board().GetItemCount(
            GameContext::Instance()->catalogue->FindChain(item.chainId), item.level);
    };
    std::vector<int> before;
    for (const auto& item : order.items)
        before.push_back(held(item));
    for (const auto& item : order.items)
        for (int n = 0; n < item.quantity; ++n)
            game.PlaceAnywhere(
                GameContext::Instance()->catalogue->FindChain(item.chainId)->prefab->name,
                item.level);
    const int gold = DB::player().gold, exp = DB::player().exp, diamond = DB::player().diamond,
              energy = DB::player().energy;
    ASSERT_TRUE(driver.TapObject(HallBoard));
    game.game().Wait(0.5);
    ASSERT_TRUE(driver.TapObject(std::string(Rows) + "Order0/BtnHandIn/Face"));
    game.game().Wait(1.5);
    EXPECT_TRUE(DB::dailyOrderDbo().orders[0].isCompleted);
    EXPECT_EQ(DB::player().gold, gold + order.gold);
    EXPECT_EQ(DB::player().exp, exp + order.exp);
    EXPECT_EQ(DB::player().diamond, diamond + order.diamond);
    EXPECT_EQ(DB::player().energy, energy + order.energy);
    for (std::size_t k = 0; k < order.items.size(); ++k)
        EXPECT_EQ(held(order.items[k]), before[k]);  // what was placed was taken
    EXPECT_TRUE(driver.ShowsText("已完成"));
    // Written through at once, and the second press of a handed-in order pays nothing.
    Json saved = Json::parse(std::ifstream(dir.path() / "save.json"));
    EXPECT_TRUE(saved["dailyOrderDbo"]["orders"][0]["isCompleted"]);
    ASSERT_TRUE(driver.TapObject(std::string(Rows) + "Order0/BtnHandIn/Face"));
    game.game().Wait(0.5);
    EXPECT_EQ(DB::player().gold, gold + order.gold);
    ASSERT_TRUE(driver.TapObject("Popup Root/QuestTodoList/Panel/Close"));
    game.game().Wait(0.6);
    EXPECT_TRUE(driver.ShowsText("每日订单 1/3"));

    // The next day: three new orders, numbered on.
    driver.MoveClock(24 * 3600);
    game.game().Wait(1.5);  // the day is checked every second
    EXPECT_NE(DB::dailyOrderDbo().day, firstDay);
    ASSERT_EQ(DB::dailyOrderDbo().orders.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(DB::dailyOrderDbo().orders[static_cast<std::size_t>(i)].number, 4 + i);
        EXPECT_FALSE(DB::dailyOrderDbo().orders[static_cast<std::size_t>(i)].isCompleted);
    }
    game.game().CloseSignIn();
    EXPECT_TRUE(driver.ShowsText("每日订单 0/3"));

    // The date set back two days and forward again draws nothing new.
    driver.MoveClock(-2 * 24 * 3600);
    game.game().Wait(1.5);
    driver.MoveClock(2 * 24 * 3600);
    game.game().Wait(1.5);
    EXPECT_EQ(DB::dailyOrderDbo().drawn, 6);
}

TEST(DailyOrderPlay, AnUnfinishedGameHasNoOrdersNorTheirBoard) {
    testsupport::TempFolder dir;
    MapGame game(dir.path());
    game.ShowMap();
    EXPECT_TRUE(DB::dailyOrderDbo().orders.empty());
    EXPECT_FALSE(game.driver().FindObject(HallBoard)->activeInHierarchy());
    EXPECT_FALSE(Json::parse(std::ifstream(dir.path() / "save.json")).contains("dailyOrderDbo"));
}
