// Every record survives a write and a fresh start field for field.
#include <gtest/gtest.h>

#include <functional>

#include "database/AppDbo.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "database/board/GameBoardDbo.h"
#include "engine/save/RecordIO.h"
#include "engine/save/SaveStore.h"
#include "tests/database/Session.h"

using namespace dbtest;
using Game::Logics::Database::AppDbo;
using Game::Logics::Database::PlayerDbo;
using Game::Logics::Gameplay::GameBlockDbo;
using Game::Logics::Gameplay::GameBoardDbo;
using Game::Logics::Gameplay::GameFogItemDbo;
using Game::Logics::Gameplay::GameUpgradeableItemDbo;

// Values go from objects to the database with Save and from there to disk with SaveAll; a second
// run then reads them back. The fields get differing numbers where they can, so that two swapped
// fields show up as well as a lost one.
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
    // This time and the next differ by one second, so mixing up the two fields would be noticed.
    // Both are beyond the 32-bit signed limit of 2147483647.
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
    // One block has both an item and fog, the other has neither: an absent optional must come back
    // absent, not as an item with default values.
    board.blocks = {GameBlockDbo{{3, 4}, item, fog},
                    GameBlockDbo{{6, 8}, std::nullopt, std::nullopt}};

    {
        Session first(dir, Local(2026, 1, 1));
        // Replaces the live record's values. Save has to follow, since it is what hands them to
        // the database that SaveAll writes.
        DB::player() = player;
        DB::player().Save();
        DB::appDbo().localVer = "9.8.7";
        DB::appDbo().Save();
        board.Save();
        DB::SaveAll();
    }
    // Opens the file without DB::Init, because a normal start changes the player's login and
    // energy times and the comparison with the values set above would fail.
    Session second(dir, Local(2026, 1, 1), {}, false);
    DB::Settings().Open();
    // A player read from a stored record is not new, so isNew is set to false on the expected side
    // before the two are compared as JSON.
    EXPECT_EQ(engine::WriteRecord(PlayerDbo::Load()), [&] {
        player.isNew = false;
        return engine::WriteRecord(player);
    }());
    EXPECT_EQ(AppDbo::Load().localVer, "9.8.7");
    GameBoardDbo loaded = GameBoardDbo::Load();
    EXPECT_EQ(engine::WriteRecord(loaded), engine::WriteRecord(board));
    // The JSON comparison runs both boards through the same writer, so a field that writer left
    // out would go unnoticed. The direct checks below cover that, and the size is asserted first
    // because they index into the list.
    ASSERT_EQ(loaded.blocks.size(), 2u);
    EXPECT_EQ(loaded.blocks[0].itemDbo->startCdTime, 4102444801);
    // The test never sets typeOrId on the fog; the record supplies this value itself.
    EXPECT_EQ(loaded.blocks[0].fogItemDbo->typeOrId, "GameFog");
    EXPECT_FALSE(loaded.blocks[1].itemDbo.has_value());
}

// The difference is between a record that is there but incomplete, whose Load throws, and one that
// is not in the save at all, whose Load returns defaults.
TEST(Records, AMissingFieldIsDamageAndAnAbsentRecordIsNew) {
    testsupport::TempFolder dir;
    // A player record without its gold lost it: it must not start over at 100.
    dir.Write("save.json", R"({"KeyPlayerDBO": {"gold": 9}})");
    Session run(dir, Local(2026, 1, 1), {}, false);
    const auto& report = DB::Settings().Open();
    ASSERT_EQ(report.problems.size(), 0u) << "no validator: only the record's read can fail";
    // The stored record holds gold and nothing else. Load throws instead of filling in the fields
    // that are absent, such as energy.
    EXPECT_THROW(PlayerDbo::Load(), engine::ContentError);
    // A record a save does not hold yet keeps its defaults.
    EXPECT_TRUE(GameBoardDbo::Load().blocks.empty());
    EXPECT_EQ(AppDbo::Load().localVer, "");
}

TEST(Records, WrongShapesAreDamage) {
    // Each text is valid JSON, so it is the reading of the records that has to object. Besides
    // wrong types, some cases have the right type and a value that is not accepted, such as a
    // capacity of -1, a sign-in day of 8 or the language "fr".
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
        // A new folder for each case, so the single damaged copy counted below belongs to this
        // text and not to an earlier one.
        testsupport::TempFolder dir;
        dir.Write("save.json", text);
        Session run(dir, Local(2026, 1, 1));
        EXPECT_FALSE(DB::LoadProblems().empty()) << text;
        EXPECT_EQ(dir.Files("save.json.damaged-").size(), 1u) << text;
    }
}

// Starting from a complete record and breaking one thing at a time ties the reported path to that
// one change.
TEST(Records, ADamagedDailyOrderRecordIsDamageNamedByItsPath) {
    // A whole record as the game writes it, and one damage of it per case.
    const engine::Json good = engine::Json::parse(
        R"({"day": 2026000, "drawn": 1, "orders": [{"number": 1, "gold": 10, "exp": 0,
            "diamond": 0, "energy": 0, "isCompleted": false,
            "items": [{"chainId": "x", "level": 1, "quantity": 1}]}]})");
    using Pointer = engine::Json::json_pointer;
    // The path is searched for inside the problem text and need not be all of it. List positions
    // count from 0, so the first item of the first order is /orders/0/items/0. The last two cases
    // give the path alone and leave the rest of the wording open.
    const struct {
        const char* what;
        std::function<void(engine::Json&)> damage;
        const char* path;
    } cases[] = {
        {"no items", [](engine::Json& r) { r["orders"][0].erase("items"); },
         "/dailyOrderDbo/orders/0: missing member \"items\""},
        {"empty items", [](engine::Json& r) { r["orders"][0]["items"] = engine::Json::array(); },
         "/dailyOrderDbo/orders/0/items: expected at least one"},
        {"an item without its chain",
         [](engine::Json& r) { r[Pointer("/orders/0/items/0")].erase("chainId"); },
         "/dailyOrderDbo/orders/0/items/0: missing member \"chainId\""},
        {"a quantity of 0", [](engine::Json& r) { r[Pointer("/orders/0/items/0/quantity")] = 0; },
         "/dailyOrderDbo/orders/0/items/0/quantity"},
        {"a day that is no number", [](engine::Json& r) { r["day"] = "today"; },
         "/dailyOrderDbo/day"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Damage is done to a copy, so faults do not pile up from case to case.
        engine::Json record = good;
        c.damage(record);
        testsupport::TempFolder dir;
        // The player record beside it is whole, because Player fills in the fields not given. The
        // first problem, the one checked below, should then come from the daily orders.
        dir.Write("save.json",
                  engine::Json{{"KeyPlayerDBO", Player({{"gold", 1}})}, {"dailyOrderDbo", record}}
                      .dump());
        Session run(dir, Local(2026, 1, 1));
        // Must stop the test when it fails, as the next line reads element 0.
        ASSERT_FALSE(DB::LoadProblems().empty());
        EXPECT_NE(DB::LoadProblems()[0].find(c.path), std::string::npos) << DB::LoadProblems()[0];
        EXPECT_EQ(dir.Files("save.json.damaged-").size(), 1u);
    }
}

TEST(Records, DamageNamesTheFileTheRecordAndThePath) {
    testsupport::TempFolder dir;
    // The entry's key and its id are both "a", so they agree; the one thing wrong is the stock,
    // given as the text "1" instead of a number.
    engine::Json save = {{"KeyPlayerDBO", Player()},
                         {"GameShopDbo",
                          {{"dayIndex", 0},
                           {"shopInfos", engine::Json::object()},
                           {"goodsMap", {{"a", {{"id", "a"}, {"stock", "1"}}}}}}}};
    dir.Write("save.json", save.dump());
    Session run(dir, Local(2026, 1, 1));
    ASSERT_FALSE(DB::LoadProblems().empty());
    const std::string& problem = DB::LoadProblems()[0];
    // The test looks for the file's name and not its full path, since the folder is a temporary
    // one.
    EXPECT_NE(problem.find("save.json"), std::string::npos) << problem;
    // The path leads from the record through the map and the entry's key to the field, followed by
    // the kind of value and the range that were expected.
    EXPECT_NE(problem.find("/GameShopDbo/goodsMap/a/stock: expected an integer 0..1000000"),
              std::string::npos)
        << problem;
}
