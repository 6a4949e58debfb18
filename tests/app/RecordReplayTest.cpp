// --record and its replay, window-less: a recorded script session replays to the same save;
// a replay never writes over another save; a replay that drifts stops at its first check with
// the line and what differs; a damaged record stops before anything runs, naming the line.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "RecordPlay.h"
#include "ScriptRun.h"
#include "app/BoardScriptCommands.h"
#include "app/RecordHeader.h"
#include "app/Session.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "engine/RegularFile.h"
#include "engine/save/SaveStore.h"
#include "gameplay/board/GameBoard.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using recordtest::Bytes;
using recordtest::Play;
using recordtest::Write;

// A new game played by a script: the sign-in closed, the board, a few taps and a drag, an
// hour in the background, a move of the clock, back to the hall.
struct Recorded {
    testsupport::TempFolder files, saves;
    fs::path record = files / "record.txt";
    Recorded() {
        Write(files / "play.txt",
              "wait 2.5\n"
              "tap-object Popup Root/HallPopups/HallSignIn/Panel/BtnClose\n"
              "wait 0.5\n"
              "tap-object UI Root/Hall/HallButtons/BtnBoard\n"
              "wait 1.2\n"
              "tap-cell 0 0\ntap-cell 0 0\ntap-cell 0 0\n"
              "drag-cell 1 0 2 0\n"
              "wait 0.7\n"
              "background 3600\n"
              "clock +90000\n"
              "wait 1\n"
              "back\n"
              "wait 0.5\n");
        Play(files / "play.txt", saves.path(), options(), record);
    }
    static App::Options options() {
        App::Options o = scripttest::Headless({});
        o.noGuide = true;
        o.clock = 1767225600.5;
        return o;
    }
    std::string text() const { return Bytes(record); }
};

TEST(RecordReplay, ARecordedSessionReplaysToTheSameSaveAndFromItsSave) {
    Recorded r;
    const std::string text = r.text();
    EXPECT_NE(text.find("--no-guide"), std::string::npos);
    EXPECT_NE(text.find("\nstart-save new\n"), std::string::npos);
    testsupport::TempFolder replay, unrecorded;
    Play(r.record, replay.path(), {});
    EXPECT_EQ(Bytes(replay / "save.json"), Bytes(r.saves / "save.json"));
    // Recording changed nothing: the script played without it saves the same.
    Play(r.files / "play.txt", unrecorded.path(), Recorded::options());
    EXPECT_EQ(Bytes(unrecorded / "save.json"), Bytes(r.saves / "save.json"));

    // Recorded again from that save: the record holds it, and replays into an empty folder.
    testsupport::TempFolder files, again;
    Write(files / "more.txt", "wait 3\ntap 360 700\nwait 1\n");
    App::Options o = scripttest::Headless(replay.path());
    Play(files / "more.txt", replay.path(), o, files / "more-record.txt");
    EXPECT_NE(Bytes(files / "more-record.txt").find("\nstart-save save.json "), std::string::npos);
    Play(files / "more-record.txt", again.path(), {});
    EXPECT_EQ(Bytes(again / "save.json"), Bytes(replay / "save.json"));
}

TEST(RecordReplay, AReplayNeverWritesOverAnotherSave) {
    Recorded r;
    // The folder holds the session's end, not the new game it started from.
    const std::string before = Bytes(r.saves / "save.json");
    try {
        Play(r.record, r.saves.path(), {});
        FAIL() << "the replay ran over another save";
    } catch (const App::UsageError& e) {
        EXPECT_NE(std::string(e.what()).find("not the one this record started from"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(Bytes(r.saves / "save.json"), before);
}

TEST(RecordReplay, ARecordCutShortByAKillReplaysWhatItHolds) {
    testsupport::TempFolder files, saves, replay;
    App::Options o = scripttest::Headless(saves.path());
    o.noGuide = true;
    o.record = files / "record.txt";
    std::string cut;
    {
        std::ostringstream out;
        App::Session session(o, out);
        session.Wait(2.5);
        session.TapObject("Popup Root/HallPopups/HallSignIn/Panel/BtnClose");
        session.Wait(0.5);
        session.TapObject("UI Root/Hall/HallButtons/BtnBoard");
        session.Wait(1.2);
        for (int i = 0; i < 2; ++i) {  // a tap selects the seed bag, the next spawns
            engine::Vec2 p = App::ShownBoard().CellCanvasPoint(0, 0);
            session.Tap(p.x, p.y);
        }
        // A new game starts with a full bar; the spawn took one point.
        ASSERT_EQ(Game::Logics::Database::DB::player().energy,
                  Game::Logics::Database::DB::MaxEnergy() - 1);
        // What a kill now would leave: the last release is in, the session's end is not.
        cut = Bytes(files / "record.txt");
        EXPECT_EQ(cut.substr(cut.rfind("\nrelease ")).find("\nframes"), std::string::npos);
    }
    EXPECT_EQ(cut.find("\nend\n"), std::string::npos);
    Write(files / "cut.txt", cut);
    Play(files / "cut.txt", replay.path(), {}, {}, [] {
        EXPECT_EQ(Game::Logics::Database::DB::player().energy,
                  Game::Logics::Database::DB::MaxEnergy() - 1);
    });
}

// Replaces the first line of `text` starting with `from` by `to`.
std::string Edit(std::string text, const std::string& from, const std::string& to) {
    auto at = text.find("\n" + from);
    EXPECT_NE(at, std::string::npos) << from;
    auto end = text.find('\n', at + 1);
    return text.replace(at + 1, end - at - 1, to);
}

// The number of the last line of `text` starting with `start`.
int LineOf(const std::string& text, const std::string& start) {
    auto at = text.rfind("\n" + start);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no line starts with " << start;
        return -1;
    }
    return 2 +
           static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

TEST(RecordReplay, AReplayThatDriftsStopsAtItsLineSayingWhatDiffers) {
    Recorded r;
    const std::string text = r.text();
    auto lastCheck = text.rfind("\nexpect ") + 1;
    const std::string check = text.substr(lastCheck, text.find('\n', lastCheck) - lastCheck);
    struct Case {
        std::string what, edited, at, says;
    } cases[] = {
        // The recorded gold altered: the check's own value.
        {"a value",
         Edit(text, check,
              [&] {
                  std::string c = check;
                  auto g = c.find(" gold ") + 6;
                  return c.replace(g, c.find(' ', g) - g, "12345");
              }()),
         "expect ", "gold is "},
        // The first tap on the board moved to a corner: the taps after it make another board
        // (the hour in the background refills the energy they spent either way).
        {"a tap", Edit(text, "press 90", "press 700 1270"), "expect ",
         "the save record GameBoardDbo differs"},
        // A frame less: the check is reached a frame early.
        {"a frame", Edit(text, "frames 0.016666668*60", "frames 0.016666668*59"), "expect ",
         "frame is "},
    };
    for (const Case& c : cases) {
        testsupport::TempFolder files, replay;
        Write(files / "r.txt", c.edited);
        try {
            Play(files / "r.txt", replay.path(), {});
            ADD_FAILURE() << c.what << ": the replay did not stop";
        } catch (const App::ScriptError& e) {
            const std::string where = (files / "r.txt").string() + ":" +
                                      std::to_string(LineOf(c.edited, c.at)) + ": expect: ";
            EXPECT_NE(std::string(e.what()).find(where + c.says), std::string::npos)
                << c.what << ": " << e.what();
        }
    }
}

// What stops a record `text` (named "s.txt") before it runs, or "accepted".
std::string RecordError(const std::string& text) {
    try {
        auto script = App::ParseScript(text, "s.txt", App::ScriptCommands::Default());
        App::ReadRecordHeader(script, "s.txt");
    } catch (const App::ScriptError& e) {
        return e.what();
    }
    return "accepted";
}

TEST(RecordReplay, ADamagedRecordStopsBeforeItRunsNamingTheLine) {
    Recorded r;
    const std::string text = r.text();
    auto save = text.find("\nsave ");
    struct Case {
        std::string edited, at, says;
    } cases[] = {
        {Edit(text, "session 2", "session 3 zone 0 network on --seed 1 --clock 0"), "session",
         "format"},
        {Edit(text, "session 2", "session 2 zone 0 network maybe --seed 1 --clock 0"), "session",
         "network must be on or off"},
        {Edit(text, "session 2", "session 2 zone 0 network on --seed 1 --clock 0 --save-dir x"),
         "session", "\"--save-dir\" is not an option a record holds"},
        {Edit(text, "start-save new", "frames 0.1"), "session", "followed by start-save"},
        // A starting save whose bytes do not match its size and digest ("abc" is 3 bytes).
        {Edit(text, "start-save new", "start-save save.json 3 0123456789abcdef\nsave YWJj"),
         "start-save save.json", "the record is damaged"},
        {Edit(text, "frames 0.016666668*60", "frames 0.016666668*x"), "frames 0.016666668*x",
         "N of DT*N"},
        {Edit(text, "press 90", "press 90 abc"), "press 90 abc", "Y must be a number"},
        {Edit(text, "expect ", "expect frame 1"), "expect frame 1", "level"},
        {Edit(text, "key back", "key home"), "key home", "only the back key"},
        {Edit(text, "key back", "answers 0"), "answers 0", "N must be a count"},
    };
    ASSERT_EQ(save, std::string::npos) << "a new game holds no save lines";
    for (const Case& c : cases) {
        const std::string error = RecordError(c.edited);
        EXPECT_NE(error.find("s.txt:" + std::to_string(LineOf(c.edited, c.at)) + ": "),
                  std::string::npos)
            << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

}  // namespace
