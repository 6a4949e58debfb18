// The cats' record: a fresh record per role once, records for the roles of the opened rooms,
// the new day clearing the daily flags, an old save's cats out of their boxes, and the trip
// through the save file; a damaged record is refused with its path.
#include <gtest/gtest.h>

#include "config/role/GameRoles.h"
#include "database/DB.h"
#include "database/character/GameCharacterDbo.h"
#include "engine/save/RecordFields.h"
#include "engine/save/RecordIO.h"
#include "tests/database/Session.h"

using namespace dbtest;
using Game::Logics::Gameplay::GameCharacterDbo;
using Game::Logics::Gameplay::GameCharacterInfo;
using Game::Logics::Gameplay::GameRoles;

// Runs the cats' record through the DB that a Session boots on a temporary folder. Where a test
// needs a restart, the first Session sits in an inner scope and ends before the next one opens the
// same folder, so the second sees what went through save.json. Records are changed through the
// pointer FindCharacterInfo returns, then written with Save on the record and SaveAll or ForceSave
// on DB. Old saves are made by editing the JSON between two sessions; damaged ones are read
// straight from JSON without a Session.
TEST(CharacterRecord, ARoleGetsOneFreshRecordAndTheOpenedRoomsGetTheirCats) {
    testsupport::TempFolder dir;
    Session run(dir, Local(2026, 1, 1));
    EXPECT_TRUE(DB::characterDbo().characterInfos.empty());
    // Clears the dirty flag the boot left set, so the IsDirty check below can come from nothing
    // but the new record.
    DB::SaveAll();
    ASSERT_TRUE(DB::characterDbo().TryAddCharacterInfo("mimi"));
    EXPECT_TRUE(DB::IsDirty());
    const GameCharacterInfo& mimi = *DB::characterDbo().FindCharacterInfo("mimi");
    EXPECT_EQ(mimi.level, 1);
    EXPECT_EQ(mimi.likability, 0);
    EXPECT_EQ(mimi.productStartTime, 0);
    EXPECT_FALSE(mimi.isTouch || mimi.isComb || mimi.isReceivedReward || mimi.isShow);
    // 7 is a value no fresh record has: if the refused second add replaced the record, likability
    // would be back at 0.
    DB::characterDbo().FindCharacterInfo("mimi")->likability = 7;
    EXPECT_FALSE(DB::characterDbo().TryAddCharacterInfo("mimi"));
    EXPECT_EQ(DB::characterDbo().FindCharacterInfo("mimi")->likability, 7);

    const GameRoles& roles = *GameContext::Instance()->roles;
    // mimi already has a record from above, so the call has to add oreo and leave mimi as it is.
    DB::characterDbo().CreateForOpenedRooms({"livingroom"}, roles);
    std::vector<std::string> ids;
    for (const auto& [id, info] : DB::characterDbo().characterInfos)
        ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::string>{"mimi", "oreo"}));
    std::vector<std::string> rooms;  // every room of the game
    for (const auto& graph : GameContext::Instance()->questCategory->graphs)
        rooms.push_back(graph->id);
    DB::characterDbo().CreateForOpenedRooms(rooms, roles);
    // With every room opened, the count falls short if a role of the table belongs to none of the
    // quest graphs' rooms.
    EXPECT_EQ(DB::characterDbo().characterInfos.size(), roles.roles.size());
    // Looking up an unknown id gives null and no new record, so callers have to test the pointer.
    EXPECT_EQ(DB::characterDbo().FindCharacterInfo("nobody"), nullptr);
}

TEST(CharacterRecord, ANewDayClearsPetCombAndGiftAndKeepsTheRest) {
    testsupport::TempFolder dir;
    {
        Session run(dir, Local(2026, 1, 1));
        for (const char* id : {"mimi", "oreo"}) {
            DB::characterDbo().TryAddCharacterInfo(id);
            GameCharacterInfo& c = *DB::characterDbo().FindCharacterInfo(id);
            // The values follow the member order of GameCharacterInfo, so a member inserted before
            // the end would shift them. None equals its fresh value, which makes both the cleared
            // and the kept fields visible.
            c = {id, 3, 12, Local(2026, 1, 1, 11), true, true, true, true, 2};
        }
        DB::characterDbo().Save();
        DB::SaveAll();
    }
    {
        // A restart at 20:00 on the same date keeps the flags, so the clearing below is due to the
        // date and not to loading.
        Session sameDay(dir, Local(2026, 1, 1, 20));
        EXPECT_TRUE(DB::characterDbo().FindCharacterInfo("oreo")->isTouch);
    }
    // The boot itself handles the day change: no CheckDayChanged call is needed before the flags
    // are read.
    Session nextDay(dir, Local(2026, 1, 2, 8));
    for (const char* id : {"mimi", "oreo"}) {
        const GameCharacterInfo& c = *DB::characterDbo().FindCharacterInfo(id);
        EXPECT_FALSE(c.isTouch || c.isComb || c.isReceivedReward) << id;
        EXPECT_EQ(c.giftsToday, 0) << id;
        EXPECT_EQ(c.level, 3);
        EXPECT_EQ(c.likability, 12);
        EXPECT_EQ(c.productStartTime, Local(2026, 1, 1, 11));
        EXPECT_TRUE(c.isShow);
    }
    // The clearing must reach the file too; otherwise the old flags would come back with the next
    // load.
    DB::ForceSave();
    EXPECT_FALSE(engine::Json::parse(
        dir.Read("save.json"))["characterDbo"]["characterInfos"]["mimi"]["isTouch"]);
}

TEST(CharacterRecord, ASaveWithoutAVersionHasItsCatsOutOfTheirBoxes) {
    testsupport::TempFolder dir;
    {
        Session first(dir, Local(2026, 1, 1));
        DB::characterDbo().TryAddCharacterInfo("mimi");
        DB::characterDbo().FindCharacterInfo("mimi")->level = 2;
        DB::characterDbo().Save();
        DB::ForceSave();
    }
    // The same save as a build before the version record wrote it.
    engine::Json save = engine::Json::parse(dir.Read("save.json"));
    // Without the app record the stored version is empty while a save exists, which CheckVersion
    // tells apart from a new install as LegacySave.
    save.erase("appDbo");
    // Guards the test's premise: isShow is false in the file, so the true seen later was set while
    // loading.
    ASSERT_FALSE(save["characterDbo"]["characterInfos"]["mimi"]["isShow"]);
    dir.Write("save.json", save.dump());
    Session run(dir, Local(2026, 1, 1));
    ASSERT_NE(DB::characterDbo().FindCharacterInfo("mimi"), nullptr);
    EXPECT_TRUE(DB::characterDbo().FindCharacterInfo("mimi")->isShow);
    // Level 2 instead of the fresh 1 shows that the stored record was kept and not created anew.
    EXPECT_EQ(DB::characterDbo().FindCharacterInfo("mimi")->level, 2);
}

TEST(CharacterRecord, ASaveFromBeforeTheDailyGiftCountLoadsWithNoGiftTakenToday) {
    testsupport::TempFolder dir;
    {
        Session first(dir, Local(2026, 1, 1));
        DB::characterDbo().TryAddCharacterInfo("ginger");
        DB::characterDbo().FindCharacterInfo("ginger")->likability = 7;
        DB::characterDbo().Save();
        DB::ForceSave();
    }
    engine::Json save = engine::Json::parse(dir.Read("save.json"));
    // giftsToday may be absent and then reads as 0, unlike isShow, whose absence the last test
    // expects to be refused.
    save["characterDbo"]["characterInfos"]["ginger"].erase("giftsToday");
    dir.Write("save.json", save.dump());
    // Still the same date, so the day change has no part in the zero.
    Session run(dir, Local(2026, 1, 1, 9));
    const GameCharacterInfo* ginger = DB::characterDbo().FindCharacterInfo("ginger");
    ASSERT_NE(ginger, nullptr);
    EXPECT_EQ(ginger->giftsToday, 0);
    EXPECT_EQ(ginger->likability, 7);
}

TEST(CharacterRecord, ADamagedRecordIsRefusedWithItsPath) {
    struct Case {
        const char* info;
        std::string expected;
    };
    // One fault per row: an id that differs from its key, level 0, negative likability, a missing
    // flag, a negative gift count. The first four rows also lack giftsToday, which is allowed and
    // must not be what the error reports.
    const Case cases[] = {
        {R"({"id": "oreo", "level": 1, "likability": 0, "productStartTime": 0, "isTouch": false,
             "isComb": false, "isReceivedReward": false, "isShow": false})",
         "/characterInfos/mimi/id"},
        {R"({"id": "mimi", "level": 0, "likability": 0, "productStartTime": 0, "isTouch": false,
             "isComb": false, "isReceivedReward": false, "isShow": false})",
         "/characterInfos/mimi/level"},
        {R"({"id": "mimi", "level": 1, "likability": -4, "productStartTime": 0, "isTouch": false,
             "isComb": false, "isReceivedReward": false, "isShow": false})",
         "/characterInfos/mimi/likability"},
        {R"({"id": "mimi", "level": 1, "likability": 0, "productStartTime": 0, "isTouch": false,
             "isComb": false, "isReceivedReward": false})",
         "missing member \"isShow\""},
        {R"({"id": "mimi", "level": 1, "likability": 0, "productStartTime": 0, "isTouch": false,
             "isComb": false, "isReceivedReward": false, "isShow": true, "giftsToday": -1})",
         "/characterInfos/mimi/giftsToday"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // The record is the root of this document, so the reported paths start at /characterInfos,
        // without the characterDbo key of a full save.
        engine::Json doc =
            engine::Json::parse(std::string(R"({"characterInfos": {"mimi": )") + c.info + "}}");
        try {
            engine::ReadRecord<GameCharacterDbo>(engine::JsonIn(doc, "save.json"));
            // Without this line a record that was read without complaint would pass the test,
            // since the check sits in the catch block.
            ADD_FAILURE() << "read a damaged record";
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}
