// The save database's boot: first-run values, the version check, the day change, the energy
// earned offline, the dirty flag and the 1-second write, and a damaged save file at start-up.
#include <gtest/gtest.h>

#include <algorithm>

#include "database/AppDbo.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "engine/StateReport.h"
#include "kit/event/GameEvent.h"
#include "tests/database/Session.h"

using namespace dbtest;
using Game::Logics::Database::PlayerDbo;
using VersionCheck = DB::VersionCheck;

namespace {

// Boots the save database in a temporary folder at a chosen local time and checks what the start
// made of the stored files: the player's values, the events sent, the log and the load problems.
// Tests prepare save.json before the Session starts, because the boot reads it then; later changes
// stay in memory until SaveAll. This helper parses the file afresh, so it shows what was written
// and not what DB holds, and it needs a SaveAll before it when the test began without a file.
engine::Json SavedPlayer(const testsupport::TempFolder& dir) {
    return engine::Json::parse(dir.Read("save.json"))[PlayerDbo::Key];
}

}  // namespace

TEST(DatabaseBoot, NewInstallStartsFromTheGeneralConfiguration) {
    testsupport::TempFolder dir;
    std::int64_t now = Local(2026, 3, 14, 9);
    // The amounts differ from the usual start of 100 gold and 10 diamonds, so they can come from
    // nowhere but the configuration.
    Session run(dir, now, [](GameCatalogue& c) {
        c.generalConfig.initGold = 321;
        c.generalConfig.initDiamond = 12;
        c.generalConfig.maxEnergy = 80;
    });
    EXPECT_EQ(DB::player().gold, 321);
    EXPECT_EQ(DB::player().diamond, 12);
    EXPECT_EQ(DB::player().energy, 80);
    EXPECT_FALSE(DB::player().isNew);
    EXPECT_EQ(DB::player().lastLoginTime, now);
    EXPECT_EQ(DB::player().energyRestoreTime, 0);  // full energy: no restore period
    EXPECT_EQ(DB::appDbo().localVer, "0.0.2");     // the build profile's version
    // A first start has no earlier day to compare with, so it stamps the login time without
    // announcing a day change.
    EXPECT_EQ(run.Sent(GameEvent::SystemDayChanged), 0);
    EXPECT_TRUE(DB::LoadProblems().empty());

    // Nothing reaches the disk before the tick; the tick writes once.
    EXPECT_FALSE(dir.Exists("save.json"));
    EXPECT_TRUE(DB::IsDirty());
    // Called directly in place of the timed write, so the test need not wait a second.
    DB::SaveAll();
    EXPECT_FALSE(DB::IsDirty());
    EXPECT_EQ(SavedPlayer(dir)["gold"], 321);
    EXPECT_EQ(engine::Json::parse(dir.Read("save.json"))["appDbo"]["localVer"], "0.0.2");
}

TEST(DatabaseBoot, SecondStartKeepsTheStoredPlayer) {
    testsupport::TempFolder dir;
    {
        Session first(dir, Local(2026, 3, 14, 9));
        DB::player().ChangeGold(50, false);
        DB::player().Save();
        DB::SaveAll();
    }
    Session second(dir, Local(2026, 3, 14, 18));
    // The starting 100 plus the stored 50; applying the first-run values again would give 100.
    EXPECT_EQ(DB::player().gold, 150);
    EXPECT_EQ(DB::player().diamond, 10);
}

TEST(DatabaseBoot, VersionCheckComparesNumbersPartByPart) {
    struct Case {
        // An empty local version is ambiguous by itself, so firstStart decides between a new
        // install and an old save.
        const char* local;
        const char* app;
        bool firstStart;
        VersionCheck expected;
    };
    // Parts are compared from the left and the first difference decides: 1.9.9 against 1.10.0 ties
    // on 1, then 10 > 9 settles it whatever the last part is. A stored version newer than the app
    // asks for nothing.
    const Case cases[] = {
        {"0.0.2", "0.0.10", false, VersionCheck::Revalidate},  // 10 > 2, not "10" < "2"
        {"0.0.10", "0.0.2", false, VersionCheck::None},
        {"0.0.2", "0.0.2", false, VersionCheck::None},
        {"1.9.9", "1.10.0", false, VersionCheck::Revalidate},
        {"", "0.0.2", true, VersionCheck::Revalidate},   // new install
        {"", "0.0.2", false, VersionCheck::LegacySave},  // save from before the app record
        {"not a version", "0.0.2", false, VersionCheck::Revalidate},
    };
    // CheckVersion works from its arguments alone, so no Session is booted; the driver is here to
    // catch the log line about the version that cannot be compared.
    engine::testkit::Driver driver;
    for (const Case& c : cases)
        EXPECT_EQ(DB::CheckVersion(c.local, c.app, c.firstStart), c.expected)
            << c.local << " -> " << c.app;
    EXPECT_TRUE(driver.Logged("版本号无法比较"));
}

TEST(DatabaseBoot, StoresTheRunningVersion) {
    testsupport::TempFolder dir;
    dir.Write("save.json", engine::Json{{"appDbo", {{"localVer", "0.0.1"}}},
                                        {"KeyPlayerDBO", Player({{"gold", 9}})}}
                               .dump());
    Session run(dir, Local(2026, 5, 1));
    // The line names both versions, so the stored one was read before the running one replaced it.
    EXPECT_TRUE(run.driver().Logged("本地版本=0.0.1, 新版本=0.0.2"));
    EXPECT_EQ(DB::appDbo().localVer, "0.0.2");
}

TEST(DatabaseBoot, OfflineEnergyCountsWholePeriodsAndKeepsThePeriodInProgress) {
    testsupport::TempFolder dir;
    std::int64_t now = Local(2026, 6, 1, 10);
    auto cd1800 = [](GameCatalogue& c) {
        c.generalConfig.restoreEnergyCd = 1800;
        c.generalConfig.maxEnergy = 100;
    };
    // 10 below the cap, the period began 95 minutes ago: floor(5700 / 1800) = 3 points.
    dir.Write("save.json",
              engine::Json{{"KeyPlayerDBO", Player({{"energy", 90},
                                                    {"lastLoginTime", now - 5700},
                                                    {"energyRestoreTime", now - 5700}})}}
                  .dump());
    Session run(dir, now, cd1800);
    EXPECT_EQ(DB::player().energy, 93);
    // The start moves forward by whole periods, 3 * 1800 = 5400 s, and not to now. Moving it to
    // now would cost the player the remaining 300 s at each start.
    EXPECT_EQ(DB::player().energyRestoreTime, now - 300);  // 300 s of the next period are kept
    // The three points are announced together by one event, not one by one.
    EXPECT_EQ(run.Sent(GameEvent::HallEnergyChanged), 1);
}

TEST(DatabaseBoot, LongAbsenceFillsEnergyToTheCapOnly) {
    testsupport::TempFolder dir;
    std::int64_t now = Local(2026, 6, 20, 10);
    // Ten days away. With the 300 s period that is 864000 / 300 = 2880 points, far more than the
    // 90 missing, so the cap has to cut the sum.
    dir.Write("save.json",
              engine::Json{{"KeyPlayerDBO", Player({{"energy", 10},
                                                    {"lastLoginTime", now - 864000},
                                                    {"energyRestoreTime", now - 864000}})}}
                  .dump());
    Session run(dir, now, [](GameCatalogue& c) { c.generalConfig.maxEnergy = 100; });
    EXPECT_EQ(DB::player().energy, 100);
    // At the cap no period runs, which is stored as 0, just as on a new install with full energy.
    EXPECT_EQ(DB::player().energyRestoreTime, 0);
}

TEST(DatabaseBoot, PartOfAPeriodKeepsItsStart) {
    testsupport::TempFolder dir;
    std::int64_t now = Local(2026, 6, 20, 10);
    dir.Write("save.json",
              engine::Json{{"KeyPlayerDBO", Player({{"energy", 50},
                                                    {"lastLoginTime", now - 100},
                                                    {"energyRestoreTime", now - 100}})}}
                  .dump());
    Session run(dir, now);  // 100 s of a 300 s period: nothing yet, the period runs on
    EXPECT_EQ(DB::player().energy, 50);
    // The next point is due in 200 s. Restamping the period here would make a player who restarts
    // often wait forever.
    EXPECT_EQ(DB::player().energyRestoreTime, now - 100);
    EXPECT_EQ(run.Sent(GameEvent::HallEnergyChanged), 0);
}

// A day is new when the local calendar date is later than the last one, the year included; an
// earlier date (the clock set back) is no new day and leaves the last day as it was.
TEST(DatabaseBoot, DayChangeComparesTheCalendarDate) {
    struct Case {
        const char* name;
        std::int64_t last, now;
        int dayChanges;
    };
    // The rows catch shortcuts in comparing dates: 1 January has a smaller day number than 31
    // December, and 10 January a year later has the same month and day. Elapsed time does not
    // decide either: 23 h 50 min within one date is no change, while ten minutes across midnight
    // is one. Four years away still count as a single change.
    const Case cases[] = {
        {"31 Dec -> 1 Jan", Local(2026, 12, 31, 23), Local(2027, 1, 1, 9), 1},
        {"10 Jan -> 10 Jan next year", Local(2026, 1, 10, 8), Local(2027, 1, 10, 20), 1},
        {"10 Jan -> 10 Jan four years on", Local(2026, 1, 10, 8), Local(2030, 1, 10, 8), 1},
        {"same day", Local(2026, 4, 2, 0, 5), Local(2026, 4, 2, 23, 55), 0},
        {"next morning", Local(2026, 4, 2, 23, 55), Local(2026, 4, 3, 0, 5), 1},
        {"a day back", Local(2026, 4, 3, 9), Local(2026, 4, 2, 9), 0},
        {"a year back", Local(2027, 4, 3, 9), Local(2026, 4, 3, 9), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempFolder dir;
        // The stored version equals the running one, so the version check has nothing to do and
        // the rows differ by the dates alone.
        dir.Write("save.json", engine::Json{{"KeyPlayerDBO", Player({{"lastLoginTime", c.last}})},
                                            {"appDbo", {{"localVer", "0.0.2"}}}}
                                   .dump());
        Session run(dir, c.now);
        EXPECT_EQ(run.Sent(GameEvent::SystemDayChanged), c.dayChanges);
        // The stamp moves forward even within the same day, but never back: for "a day back" it
        // stays at 3 April.
        EXPECT_EQ(DB::player().lastLoginTime, std::max(c.last, c.now));
    }
}

// Set back a day and forward again within a session, the day does not change; the date after
// the last one does.
TEST(DatabaseBoot, TheClockSetBackAndForwardAgainIsNoNewDay) {
    testsupport::TempFolder dir;
    Session run(dir, Local(2026, 8, 8, 12));
    // From 8 August the clock goes to the 7th and back, twice. If the step back had stored the
    // 7th, the return to the 8th would count as a new day and reopen the daily claims.
    for (double move : {-86400.0, 86400.0, -86400.0, 86400.0}) {
        run.driver().MoveClock(move);
        DB::CheckDayChanged();
    }
    EXPECT_EQ(run.Sent(GameEvent::SystemDayChanged), 0);
    // Now the clock reads 9 August, later than the stored 8th, so this is a real change.
    run.driver().MoveClock(86400);
    DB::CheckDayChanged();
    EXPECT_EQ(run.Sent(GameEvent::SystemDayChanged), 1);
}

// A start with the clock set back keeps an energy period stamped ahead from waiting longer than
// a period: it begins at the start.
TEST(DatabaseBoot, AnEnergyPeriodStampedAheadBeginsAtTheStart) {
    testsupport::TempFolder dir;
    std::int64_t now = Local(2026, 6, 20, 10);
    dir.Write("save.json",
              engine::Json{{"KeyPlayerDBO", Player({{"energy", 50},
                                                    {"lastLoginTime", now + 3600},
                                                    {"energyRestoreTime", now + 3600}})}}
                  .dump());
    Session run(dir, now);
    EXPECT_EQ(DB::player().energy, 50);
    // Left an hour ahead, the stamp would delay the next point by 3600 + 300 s; moved to now, the
    // wait is one period.
    EXPECT_EQ(DB::player().energyRestoreTime, now);
    EXPECT_EQ(DB::player().lastLoginTime, now + 3600);  // the day of the last claims stays
}

TEST(DatabaseBoot, TheTickNoticesMidnight) {
    testsupport::TempFolder dir;
    Session run(dir, Local(2026, 8, 8, 23, 59));
    DB::CheckDayChanged();
    EXPECT_EQ(run.Sent(GameEvent::SystemDayChanged), 0);
    // Two minutes from 23:59 lead to 00:01 on the 9th.
    run.driver().MoveClock(120);
    DB::CheckDayChanged();
    EXPECT_EQ(run.Sent(GameEvent::SystemDayChanged), 1);
    EXPECT_EQ(DB::player().lastLoginTime, Local(2026, 8, 9, 0, 1));
    // The previous check stored the new date, so repeating it on the same day sends nothing more.
    DB::CheckDayChanged();
    EXPECT_EQ(run.Sent(GameEvent::SystemDayChanged), 1);
}

TEST(DatabaseSave, DamagedFileIsKeptAndTheBackupUsed) {
    testsupport::TempFolder dir;
    // Valid JSON with a wrong type: the damage shows when the record is read, not when the file is
    // parsed.
    dir.Write("save.json", R"({"KeyPlayerDBO": {"gold": "a lot"}})");
    dir.Write("save.json.bak", engine::Json{{"KeyPlayerDBO", Player({{"gold", 777}})},
                                            {"appDbo", {{"localVer", "0.0.2"}}}}
                                   .dump());
    Session run(dir, Local(2026, 2, 2));
    EXPECT_EQ(DB::player().gold, 777);
    // Stops the test here if the list is shorter, because the next check reads its first entry.
    ASSERT_EQ(DB::LoadProblems().size(), 2u);
    EXPECT_NE(DB::LoadProblems()[0].find("/KeyPlayerDBO/gold: expected an integer"),
              std::string::npos);
    EXPECT_NE(DB::LoadNotice().find("已恢复上一次的存档"), std::string::npos);
    EXPECT_TRUE(run.driver().Logged((dir / "save.json").string()));

    auto kept = dir.Files("save.json.damaged-");
    ASSERT_EQ(kept.size(), 1u);
    // The write comes before the comparison to show that saving the recovered game leaves the
    // damaged copy untouched, byte for byte.
    DB::SaveAll();
    EXPECT_EQ(dir.Read(kept[0]), R"({"KeyPlayerDBO": {"gold": "a lot"}})");
    EXPECT_EQ(SavedPlayer(dir)["gold"], 777);
}

TEST(DatabaseSave, ASaveNestedTooDeepIsDamageAndEveryLaterStartPlays) {
    testsupport::TempFolder dir;
    // 50000 nested arrays are far past the 256-level limit. The gold of 5 beside them is well
    // formed, so reading 777 below proves that nothing was taken from the damaged file.
    std::string deep = R"({"KeyPlayerDBO": {"gold": 5}, "GameBoardDbo": {"blocks": )" +
                       std::string(50000, '[') + std::string(50000, ']') + "}}";
    dir.Write("save.json", deep);
    dir.Write("save.json.bak", engine::Json{{"KeyPlayerDBO", Player({{"gold", 777}})},
                                            {"appDbo", {{"localVer", "0.0.2"}}}}
                                   .dump());
    // The first start meets the deep file and falls back to the backup; the second loads what the
    // first one saved.
    for (int start = 0; start < 2; ++start) {
        Session run(dir, Local(2026, 2, 2));
        EXPECT_EQ(DB::player().gold, 777);
        if (start == 0) {
            ASSERT_EQ(DB::LoadProblems().size(), 2u);
            EXPECT_NE(DB::LoadProblems()[0].find("nested deeper than 256 levels"),
                      std::string::npos)
                << DB::LoadProblems()[0];
            EXPECT_NE(DB::LoadNotice().find("已恢复上一次的存档"), std::string::npos);
        }
        // Puts a readable save.json in place, without which the second start would depend on the
        // backup again.
        DB::SaveAll();
    }
    auto kept = dir.Files("save.json.damaged-");
    // Still one copy after two starts, so the second found no damage to set aside.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(dir.Read(kept[0]), deep);
}

TEST(DatabaseSave, UnreadableFileWithoutBackupStartsANewGameAndSaysSo) {
    testsupport::TempFolder dir;
    // The text breaks off before its closing braces, so this file fails at parsing and no record
    // can be read from it.
    dir.Write("save.json", "{\"KeyPlayerDBO\": {\"gold\": 5");
    Session run(dir, Local(2026, 2, 2));
    EXPECT_EQ(DB::player().gold, 100);  // the first-run value
    EXPECT_NE(DB::LoadNotice().find("已开始新的游戏"), std::string::npos);
    EXPECT_TRUE(run.driver().Logged("not valid JSON"));
    DB::SaveAll();
    // The broken file is kept even though a new game was started and written over its name.
    auto kept = dir.Files("save.json.damaged-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(dir.Read(kept[0]), "{\"KeyPlayerDBO\": {\"gold\": 5");
}

TEST(DatabaseSave, FailedWriteStaysDirtyAndIsLoggedOnce) {
    testsupport::TempFolder dir;
    // A folder cannot be created beneath a regular file, so writes to the path used below fail.
    dir.Write("blocker", "");  // a file where the save folder should be
    testsupport::TempFolder unused;
    Session run(unused, Local(2026, 2, 2), {}, false);
    // The folder is set before Init, so the new start finds no save there and has first-run values
    // waiting to be written.
    DB::SetSaveFolder(dir / "blocker" / "save");
    DB::Init(*GameContext::Instance()->generalConfig, *GameContext::Instance()->bagConfig);
    DB::SaveAll();
    EXPECT_TRUE(DB::IsDirty());  // the changes are still pending
    DB::SaveAll();
    // The second SaveAll tries again because the data is still dirty, but it adds no log line; a
    // lasting failure would otherwise fill the log with one line per attempt.
    EXPECT_EQ(run.driver().CountLogged("存档写入失败"), 1);
}

TEST(DatabaseSave, StateReportShowsEveryRecord) {
    testsupport::TempFolder dir;
    Session run(dir, Local(2026, 2, 2));
    // Collected without a SaveAll, so the report shows the records held in memory, under the same
    // keys as in the save file.
    auto state = run.driver().engine().Service<engine::StateReport>().Collect();
    EXPECT_EQ(state["save"]["records"][PlayerDbo::Key]["gold"], 100);
    EXPECT_EQ(state["save"]["records"]["appDbo"]["localVer"], "0.0.2");
    // A missing save file counts as a first start, not as a load problem.
    EXPECT_TRUE(state["save"]["problems"].empty());
}
