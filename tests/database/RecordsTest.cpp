// Every record survives a write and a fresh start field for field.
#include <gtest/gtest.h>

#include "database/DB.h"
#include "database/board/GameBoardDbo.h"
#include "tests/database/Session.h"

using namespace dbtest;
using Game::Logics::Database::AppDbo;
using Game::Logics::Database::PlayerDbo;
using Game::Logics::Gameplay::GameBlockDbo;
using Game::Logics::Gameplay::GameBoardDbo;
using Game::Logics::Gameplay::GameFogItemDbo;
using Game::Logics::Gameplay::GameUpgradeableItemDbo;

TEST(Records, RoundTripThroughTheSaveFile) {
    testsupport::TempFolder dir;
    PlayerDbo player;
    player.gold = 1;
    player.energy = 2;
    player.diamond = 3;
    player.level = 4;
    player.exp = 5;
    player.lastLoginTime = 1767225600;
    player.energyRestoreTime = 4102444800;  // past 2038: needs 64 bits

    GameUpgradeableItemDbo item;
    item.typeOrId = "3f7c4da5-fcb6-43dc-9025-9a35beef4a91";
    item.level = 3;
    item.curSpawnCount = 2;
    item.startCdTime = 4102444801;
    item.startSpawnCountTime = 4102444802;
    item.isOpen = false;
    item.isReady = false;
    item.canUpgradeable = false;
    item.isTemp = true;
    item.spawnItemRecords = {{"aa53ef13-25d2-4819-85f4-5a399f35406e|1", 2}};
    GameFogItemDbo fog;
    fog.fogStatus = "TransitionFullFogToHalfFog";
    fog.isUnlockAll = true;
    GameBoardDbo board;
    board.blocks = {GameBlockDbo{{3, 4}, item, fog},
                    GameBlockDbo{{6, 8}, std::nullopt, std::nullopt}};

    {
        Session first(dir, Local(2026, 1, 1));
        DB::player = player;
        DB::player.Save();
        DB::appDbo.localVer = "9.8.7";
        DB::appDbo.Save();
        board.Save();
        DB::SaveAll();
    }
    Session second(dir, Local(2026, 1, 1), {}, false);
    DB::Settings().Open();
    EXPECT_EQ(engine::WriteRecord(PlayerDbo::Load()), [&] {
        player.isNew = false;
        return engine::WriteRecord(player);
    }());
    EXPECT_EQ(AppDbo::Load().localVer, "9.8.7");
    GameBoardDbo loaded = GameBoardDbo::Load();
    EXPECT_EQ(engine::WriteRecord(loaded), engine::WriteRecord(board));
    ASSERT_EQ(loaded.blocks.size(), 2u);
    EXPECT_EQ(loaded.blocks[0].itemDbo->startCdTime, 4102444801);
    EXPECT_EQ(loaded.blocks[0].fogItemDbo->typeOrId, "GameFog");
    EXPECT_FALSE(loaded.blocks[1].itemDbo.has_value());
}

TEST(Records, AbsentFieldsKeepDefaultsAndAbsentRecordsAreNew) {
    testsupport::TempFolder dir;
    dir.Write("save.json", R"({"KeyPlayerDBO": {"gold": 9}})");
    Session run(dir, Local(2026, 1, 1), {}, false);
    DB::Settings().Open();
    PlayerDbo p = PlayerDbo::Load();
    EXPECT_EQ(p.gold, 9);
    EXPECT_EQ(p.diamond, 50);
    EXPECT_TRUE(p.isNew);
    EXPECT_TRUE(GameBoardDbo::Load().blocks.empty());
    EXPECT_EQ(AppDbo::Load().localVer, "");
}

TEST(Records, WrongShapesAreDamage) {
    const char* damaged[] = {
        R"({"KeyPlayerDBO": []})",
        R"({"KeyPlayerDBO": {"lastLoginTime": 1.5}})",
        R"({"appDbo": {"localVer": 2}})",
        // One bad cell of the board costs only that cell (tests/board/BoardSaveTest.cpp); a
        // board record of the wrong shape as a whole is damage.
        R"({"GameBoardDbo": {"blocks": {"index": {"x": 1}}}})",
        R"({"GameBoardDbo": []})",
        R"({"guideDbo": {"guideStep": {"first": [0]}}})",
        // A key the game would write back as another ("1").
        R"({"guideDbo": {"guideStep": {"01": [0]}}})",
        // An entry stored under another key than its own.
        R"({"GameShopDbo": {"shopInfos": {"1": {"category": 2}}}})",
        R"({"GameShopDbo": {"goodsMap": {"a": {"id": "b", "stock": 1}}}})",
        R"({"GameShopDbo": {"shopInfos": {"9": {"category": 9}}}})",
        R"({"activityDbo": {"signIn": {"day": 8}}})",
        R"({"settingsDbo": {"language": "fr"}})",
        R"({"guideDbo": {"guideSpawns": [{"level": 1}]}})",
        R"({"itemQueueDbo": {"itemConfigs": [{"typeOrId": "x", "level": "1"}]}})",
        R"({"itemUnlockDbo": {"unlockItems": []}})",
        R"({"inventoryDbo": {"capacity": -1}})",
        R"({"decorationDbo": {"spots": "livingroom.Corner"}})",
        R"({"decorationDbo": {"spots": [1]}})",
    };
    for (const char* text : damaged) {
        testsupport::TempFolder dir;
        dir.Write("save.json", text);
        Session run(dir, Local(2026, 1, 1));
        EXPECT_FALSE(DB::LoadProblems().empty()) << text;
        EXPECT_EQ(dir.Files("save.json.damaged-").size(), 1u) << text;
    }
}

TEST(Records, ADamagedDailyOrderRecordIsDamageNamedByItsPath) {
    const struct {
        const char* record;
        const char* path;
    } cases[] = {
        {R"({"orders": [{"gold": 10}]})", "/dailyOrderDbo/orders/0: missing member \"items\""},
        {R"({"orders": [{"items": []}]})", "/dailyOrderDbo/orders/0/items: expected at least one"},
        {R"({"orders": [{"items": [{"level": 2}]}]})",
         "/dailyOrderDbo/orders/0/items/0: missing member \"chainId\""},
        {R"({"orders": [{"items": [{"chainId": "x", "quantity": 0}]}]})",
         "/dailyOrderDbo/orders/0/items/0/quantity"},
        {R"({"day": "today"})", "/dailyOrderDbo/day"},
    };
    for (const auto& c : cases) {
        testsupport::TempFolder dir;
        dir.Write("save.json", std::string(R"({"KeyPlayerDBO": {"gold": 1}, "dailyOrderDbo": )") +
                                   c.record + "}");
        Session run(dir, Local(2026, 1, 1));
        ASSERT_FALSE(DB::LoadProblems().empty()) << c.record;
        EXPECT_NE(DB::LoadProblems()[0].find(c.path), std::string::npos) << DB::LoadProblems()[0];
        EXPECT_EQ(dir.Files("save.json.damaged-").size(), 1u) << c.record;
    }
}

TEST(Records, DamageNamesTheFileTheRecordAndThePath) {
    testsupport::TempFolder dir;
    dir.Write("save.json",
              R"({"KeyPlayerDBO": {"gold": 1},
                  "itemQueueDbo": {"itemConfigs": [{"typeOrId": "x", "level": "1"}]}})");
    Session run(dir, Local(2026, 1, 1));
    ASSERT_FALSE(DB::LoadProblems().empty());
    const std::string& problem = DB::LoadProblems()[0];
    EXPECT_NE(problem.find("save.json"), std::string::npos) << problem;
    EXPECT_NE(problem.find("/itemQueueDbo/itemConfigs/0/level: expected an integer"),
              std::string::npos)
        << problem;
}
