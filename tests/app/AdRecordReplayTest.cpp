// Recorded sessions with rewarded ads replay exactly: the test ad network's answers reach the
// game at a frame fixed by its own time, the record writes down the frames they reached it
// ("answers N"), and each replay hands them over there. A record of the format before (1)
// still replays.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "RecordPlay.h"
#include "ScriptRun.h"
#include "app/RecordHeader.h"
#include "app/Session.h"
#include "engine/RegularFile.h"
#include "engine/save/SaveStore.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using recordtest::Bytes;
using recordtest::Play;
using recordtest::Write;

constexpr const char* SignInAd = "Popup Root/HallPopups/HallSignIn/Panel/BtnAd/Face";

}  // namespace

TEST(AdRecordReplay, SessionsThatWatchSkipAndFailAdsReplayTenTimesIdentically) {
    const struct Case {
        const char* what;
        const char* mode;  // --test-ads
        std::string script;
        const char*
            gold;  // the gold at the end: 100 at the start, 200 once the day's 50 is paid twice
    } cases[] = {
        // The day's reward claimed twice with an ad, the ad watched and closed at once.
        {"watched", "fill",
         std::string("wait 2.5\ntap-object ") + SignInAd +
             "\nwait 5.2\ntap-object TestAdOverlay/Close\nwait 0.3\n",
         " gold 200 "},
        {"skipped", "fill",
         std::string("wait 2.5\ntap-object ") + SignInAd +
             "\nwait 1\ntap-object TestAdOverlay/Skip\nwait 0.3\n",
         " gold 100 "},
        {"failed", "error", std::string("wait 2.5\ntap-object ") + SignInAd + "\nwait 0.3\n",
         " gold 100 "},
    };
    for (const Case& c : cases) {
        testsupport::TempFolder files, saves;
        Write(files / "play.txt", c.script);
        App::Options o = scripttest::Headless({});
        o.dt = 0.05f;  // a short session: 20 frames a second
        o.dtGiven = true;
        o.testAds = c.mode;
        Play(files / "play.txt", saves.path(), o, files / "record.txt");
        const std::string record = Bytes(files / "record.txt");
        EXPECT_NE(record.find("\nanswers "), std::string::npos) << c.what << ":\n" << record;
        EXPECT_NE(record.find(c.gold), std::string::npos) << c.what << ":\n" << record;
        const std::string saved = Bytes(saves / "save.json");
        ASSERT_FALSE(saved.empty()) << c.what;
        // The script itself plays the same each time too.
        for (int run = 0; run < 2; ++run) {
            testsupport::TempFolder again;
            Play(files / "play.txt", again.path(), o);
            ASSERT_EQ(Bytes(again / "save.json"), saved) << c.what << ", script run " << run;
        }
        for (int run = 0; run < 10; ++run) {
            testsupport::TempFolder replay;
            ASSERT_NO_THROW(Play(files / "record.txt", replay.path(), {}))
                << c.what << ", replay " << run;
            ASSERT_EQ(Bytes(replay / "save.json"), saved) << c.what << ", replay " << run;
        }
    }
}

TEST(AdRecordReplay, ARecordOfTheFormatBeforeStillReplays) {
    testsupport::TempFolder files, saves, replay;
    Write(files / "play.txt",
          "wait 2.5\ntap-object Popup Root/HallPopups/HallSignIn/Panel/BtnClose\n"
          "wait 0.5\ntap-object UI Root/Hall/HallButtons/BtnBoard\nwait 1\n"
          "tap-cell 0 0\ntap-cell 0 0\nwait 1\n");
    App::Options o = scripttest::Headless({});
    o.dt = 0.05f;
    o.dtGiven = true;
    Play(files / "play.txt", saves.path(), o, files / "record.txt");
    // As the game wrote it before: format 1, answers handed over the frame after they were
    // asked (as a replay of it does).
    std::string text = Bytes(files / "record.txt");
    ASSERT_EQ(text.find("\nsession 2 "), text.find("\nsession "));
    text.replace(text.find("\nsession 2 "), 11, "\nsession 1 ");
    std::string old;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("answers ", 0) != 0) old += line + "\n";
    Write(files / "old.txt", old);
    ASSERT_NO_THROW(Play(files / "old.txt", replay.path(), {}));
    EXPECT_EQ(Bytes(replay / "save.json"), Bytes(saves / "save.json"));
}
