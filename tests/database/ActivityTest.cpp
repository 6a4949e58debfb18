// The sign-in record: a day change reopens today's claim and restarts the cycle after the
// seventh claim; a stored day outside the cycle is damage, not a day to index.
#include <gtest/gtest.h>

#include "database/DB.h"
#include "database/activity/GameActivityDbo.h"
#include "engine/save/RecordFields.h"
#include "engine/save/RecordIO.h"
#include "tests/database/Session.h"

using namespace dbtest;
using Game::Logics::Database::GameActivityDbo;

TEST(ActivityRecord, TheDayChangeReopensTodayAndRestartsTheCycleOnlyAfterTheSeventhClaim) {
    struct Case {
        int day;
        bool used;
        int dayAfter;
    } cases[] = {{0, false, 0}, {3, true, 3}, {6, true, 6}, {7, true, 0}};
    testsupport::TempFolder dir;
    Session run(dir, Local(2026, 1, 1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        DB::activityDbo().signIn = {c.day, c.used};
        DB::activityDbo().DayChanged();
        EXPECT_EQ(DB::activityDbo().signIn.day, c.dayAfter);
        EXPECT_FALSE(DB::activityDbo().signIn.isUsed);
        // Written to the file at once.
        auto stored = engine::Json::parse(dir.Read("save.json"))["activityDbo"]["signIn"];
        EXPECT_EQ(stored["day"], c.dayAfter);
        EXPECT_EQ(stored["isUsed"], false);
    }
}

TEST(ActivityRecord, AStoredDayOutsideTheCycleIsRefused) {
    for (int day : {-1, 8, 70}) {
        SCOPED_TRACE(day);
        engine::Json stored{{"signIn", {{"day", day}, {"isUsed", false}}}};
        EXPECT_THROW(engine::ReadRecord<GameActivityDbo>(
                         engine::JsonIn(stored, "save.json", "/activityDbo")),
                     engine::ContentError);
    }
}
