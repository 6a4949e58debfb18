// The command line and scripts: good input runs, bad input stops with a message that names it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/CommandLine.h"
#include "app/Script.h"
#include "app/Session.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "support/TempFolder.h"
#include "tests/app/ScriptRun.h"

using namespace App;

TEST(CommandLine, ParsesEveryFlagOfThisVersion) {
    // The list holds only the options, without a program name in front, and the value of an option
    // is the argument that follows it.
    Options o =
        ParseCommandLine({"--headless", "--frames", "300", "--dt", "0.02", "--seed", "7", "--clock",
                          "1767225600", "--save-dir", "/tmp/x", "--script", "s.txt", "--lang", "en",
                          "--time-server", "127.0.0.1:1230", "--test-ads", "noFill"});
    // `--lang en` must set both the value and `langGiven`, the mark that a language was asked for.
    EXPECT_EQ(o.lang, "en");
    EXPECT_TRUE(o.langGiven);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(*o.frames, 300);
    EXPECT_FLOAT_EQ(o.dt, 0.02f);
    EXPECT_EQ(*o.seed, 7u);
    EXPECT_DOUBLE_EQ(*o.clock, 1767225600);
    EXPECT_EQ(o.saveDir->string(), "/tmp/x");
    EXPECT_EQ(o.script->string(), "s.txt");
    EXPECT_EQ(*o.timeServer, "127.0.0.1:1230");
    EXPECT_EQ(*o.testAds, "noFill");
    EXPECT_FALSE(ParseCommandLine({}).timeServer);  // network time stays off
    // `--record` is parsed in a call of its own because it is refused together with
    // `--time-server`, which the list above contains.
    EXPECT_EQ(ParseCommandLine({"--record", "r.txt"}).record->string(), "r.txt");
}

TEST(CommandLine, BadArgumentsAreNamed) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // A row may give just a part of its message: the `--dt 0` row has the whole text, while the
    // rows after it stop before "got". 1e-50 is too small for a float and would become 0, whereas
    // 1e-30 still fits one and is refused only because it is below 0.001.
    const Case cases[] = {
        {{"--frames", "ten"}, "--frames needs a whole number, got \"ten\""},
        {{"--frames"}, "--frames needs a value"},
        // A frame lasts 1/1000 s to 1 s: shorter ones ran for hours or read as 0 s.
        {{"--dt", "0"}, "--dt must be from 0.001 to 1 second (1/1000 s to 1 s a frame), got 0"},
        {{"--dt", "1e-50"}, "--dt must be from 0.001 to 1 second"},
        {{"--dt", "1e-30"}, "--dt must be from 0.001 to 1 second"},
        {{"--dt", "1e-7"}, "--dt must be from 0.001 to 1 second"},
        {{"--dt", "0.0009"}, "--dt must be from 0.001 to 1 second"},
        {{"--dt", "1.5"}, "--dt must be from 0.001 to 1 second"},
        {{"--colour"}, "unknown option \"--colour\""},
        {{"--clock", "-5"}, "--clock must be seconds since 1970"},
        {{"--clock", "1e19"}, "--clock must be a time from 1970 to 9999, got 1e19"},
        {{"--lang", "fr"}, "--lang must be zh or en, got \"fr\""},
        {{"--time-server", "time.example"}, "--time-server must be HOST:PORT"},
        {{"--time-server", "127.0.0.1:70000"}, "with a port 1-65535, got \"127.0.0.1:70000\""},
        {{"--time-server", ":123"}, "--time-server must be HOST:PORT"},
        {{"--test-ads", "always"}, "--test-ads must be fill, notReady, noFill, error or skipped"},
        {{"--record", ""}, "--record needs a file"},
        {{"--record", "r.txt", "--time-server", "127.0.0.1:123"},
         "--record cannot be used with --time-server"},
    };
    // An accepted case is recorded as a failure and the loop goes on. Only UsageError is caught,
    // so another type of exception would end the test with the remaining rows unchecked.
    for (const auto& c : cases) {
        try {
            ParseCommandLine(c.args);
            ADD_FAILURE() << "accepted " << c.args[0];
        } catch (const UsageError& e) {
            // A substring search, so a row's text may sit anywhere in the message; the failure
            // output shows the message that really came.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // The ends of the frame's range are frames.
    EXPECT_FLOAT_EQ(ParseCommandLine({"--dt", "0.001"}).dt, 0.001f);
    EXPECT_FLOAT_EQ(ParseCommandLine({"--dt", "1"}).dt, 1.0f);
}

// How the line is read: "--name=VALUE" is "--name VALUE", a repeated option counts by its last
// value (every value is checked), an option's value may look like an option, and anything
// that is no option of ours is named.
TEST(CommandLine, ValuesRepeatsAndStrayArgumentsAreReadAsTyped) {
    // The name ends at the first `=`, so `/tmp/a=b` keeps its own `=`. `--script` takes the next
    // argument whatever it looks like, which leaves `headless` unset. `-0` is not below zero, so
    // it passes where `-5` is refused.
    Options o = ParseCommandLine({"--frames=5", "--save-dir=/tmp/a=b", "--seed", "1", "--seed", "2",
                                  "--script", "--headless", "-h", "--clock", "-0"});
    EXPECT_EQ(*o.frames, 5);
    EXPECT_EQ(o.saveDir->string(), "/tmp/a=b");
    EXPECT_EQ(*o.seed, 2u);
    EXPECT_EQ(o.script->string(), "--headless");  // the value, not the flag
    EXPECT_FALSE(o.headless);
    EXPECT_TRUE(o.help);
    EXPECT_DOUBLE_EQ(*o.clock, 0);

    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // A bad value stops the parsing even if a later repeat is good, as with `--seed x --seed 1`.
    // `--frames=` has an empty value and must not reach for the next argument instead. `--offline`
    // takes no value, so the `now` behind it is left over and is named itself.
    const Case cases[] = {
        {{"--seed", "x", "--seed", "1"}, "--seed needs a whole number, got \"x\""},
        {{"--frames="}, "--frames needs a value"},
        {{"--frames=", "--headless"}, "--frames needs a value"},
        {{"--headless", "--record"}, "--record needs a value"},
        {{"--headless=1"}, "unknown option \"--headless=1\""},
        {{"--offline", "now"}, "unknown option \"now\""},
        {{"--"}, "unknown option \"--\""},
        {{"-5"}, "unknown option \"-5\""},
        // The option that took the next one as its value is named, not what is left over.
        {{"--frames", "--save-dir", "/tmp/x"}, "--frames needs a whole number, got \"--save-dir\""},
    };
    for (const auto& c : cases) {
        try {
            ParseCommandLine(c.args);
            ADD_FAILURE() << "accepted " << c.args[0];
        } catch (const UsageError& e) {
            // The whole message is compared here, unlike the substring search of the test above,
            // so a row must change along with any wording.
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(Script, BadLinesStopWithTheirNumberBeforeAnythingRuns) {
    auto commands = ScriptCommands::Default();
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"wait 1\n\n# fine\njump 3\n", "demo.txt:4: unknown command \"jump\""},
        {"wait\n", "demo.txt:1: wait: expected wait SECONDS"},
        {"wait soon\n", "demo.txt:1: wait: SECONDS must be a number, got \"soon\""},
        {"state\nbackground -3\n", "demo.txt:2: background: SECONDS must not be negative"},
        {"quit now\n", "demo.txt:1: quit: expected no arguments"},
        // Numbers past what the frame counter or a 64-bit clock can hold.
        {"wait 1\nwait 3.6e7\n",
         "demo.txt:2: wait: SECONDS must be at most 35791395 (2147483647 frames of 0.016667 s)"},
        {"clock +1e19\n", "demo.txt:1: clock: SECONDS must be within 253402300799"},
        {"clock -3e11\n", "demo.txt:1: clock: SECONDS must be within 253402300799"},
        {"background 1e300\n", "demo.txt:1: background: SECONDS must be within 253402300799"},
    };
    for (const auto& c : cases) {
        try {
            ParseScript(c.text, "demo.txt", commands);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const ScriptError& e) {
            // `rfind` with position 0 matches only at the very start, so this is a prefix check:
            // the message may go on after the expected text, but nothing may come before the file
            // name and line number.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
    // With Windows line ends the `\r` must not become part of an argument, or `1\r` would be no
    // number and `state\r` an unknown command.
    EXPECT_EQ(ParseScript("wait 1\r\nclock +3600\nstate\n", "ok.txt", commands).size(), 3u);
    // The frame limit follows the frame length.
    EXPECT_NO_THROW(ParseScript("wait 3.6e7\n", "long.txt", ScriptCommands::Default(1.0f)));
}

TEST(Session, AClockMovedOutOfItsRangeStopsAtItsLineAndIsNeverSaved) {
    auto dir = std::filesystem::path(MR_BINARY_DIR) / "test-save" / "clock-range";
    // The folder has a fixed name and outlives the run, so an earlier save has to go or the game
    // would start from it.
    std::filesystem::remove_all(dir);
    Options o = scripttest::Headless(dir, "far.txt");
    auto commands = ScriptCommands::Default();
    // Each move is fine alone; together they would take the clock past the year 9999.
    auto script = ParseScript("wait 3\nclock +200000000000\nclock +200000000000\nwait 2\n",
                              "far.txt", commands);
    std::ostringstream out;
    try {
        Session session(o, out);
        session.Run(script, commands);
        ADD_FAILURE() << "ran to the end";
    } catch (const ScriptError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("far.txt:3: clock: ", 0), 0u) << e.what();
    }
    // `session` is local to the try block, so it has been destroyed by now and this reads what the
    // stopped run left on disk.
    auto saved = engine::Json::parse(std::ifstream(dir / "save.json"));
    // Read as 64 bits, because after the first move the time is about 2e11, far beyond a 32-bit
    // integer.
    std::int64_t login = saved["KeyPlayerDBO"]["lastLoginTime"].get<std::int64_t>();
    EXPECT_GE(login, 1767225600);
    // The login time may include the first move and a few seconds of play (the 10), but not the
    // second move, which would add another 200000000000.
    EXPECT_LE(login, 1767225600 + 200000000000 + 10);
}

TEST(Script, OnlyARegularFileIsReadAsAScript) {
    // A FIFO with no writer would block the start; a device would never end.
    testsupport::TempFolder dir;
    // Must succeed, or the FIFO row would get the message for a file that does not exist.
    ASSERT_EQ(::mkfifo((dir / "fifo.txt").c_str(), 0644), 0);
    std::filesystem::create_directory(dir / "folder.txt");
    const std::pair<std::string, std::string> cases[] = {
        {(dir / "fifo.txt").string(), "not a regular file (a FIFO)"},
        {(dir / "folder.txt").string(), "not a regular file (a folder)"},
        {"/dev/zero", "not a regular file (a character device)"},
        {(dir / "none.txt").string(), "cannot read the script file (it does not exist)"},
    };
    for (const auto& [path, message] : cases) {
        try {
            // If the kind of file were not checked before reading, this call would not return for
            // the FIFO or the device, and the test would hang instead of failing.
            LoadScript(path, ScriptCommands::Default());
            ADD_FAILURE() << "read " << path;
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(path + ": " + message), std::string::npos)
                << e.what();
        }
    }
}

TEST(Session, AScriptBootsToTheMainSceneAndPrintsOneJsonLinePerState) {
    auto dir = std::filesystem::path(MR_BINARY_DIR) / "test-save" / "session";
    // Besides an old save, this removes an earlier run's `merge-rooms.log`, which would otherwise
    // satisfy the last check by itself.
    std::filesystem::remove_all(dir);
    Options o = scripttest::Headless(dir, "inline.txt");
    auto commands = ScriptCommands::Default();
    auto script = ParseScript("wait 3\nstate\nclock +3600\nbackground 90\nstate\nquit\nwait 100\n",
                              "inline.txt", commands);
    std::ostringstream out;
    {
        Session session(o, out);
        session.Run(script, commands);
        // `wait 3` is about 180 frames at 1/60 s, while the `wait 100` after `quit` would add some
        // 6000.
        EXPECT_LT(session.frames(), 300);  // quit stopped it
    }
    std::istringstream lines(out.str());
    std::string first, second, extra;
    ASSERT_TRUE(std::getline(lines, first));
    ASSERT_TRUE(std::getline(lines, second));
    // Two `state` commands give exactly two lines, so `wait`, `clock`, `background` and `quit`
    // must print nothing to `out`.
    EXPECT_FALSE(std::getline(lines, extra));
    auto a = engine::Json::parse(first), b = engine::Json::parse(second);
    EXPECT_EQ(a["scene"], "main_scene");
    // At least 3690 s lie between the two states; it is a lower bound because frames run in
    // between may add to it.
    EXPECT_GE(b["clock"].get<std::int64_t>() - a["clock"].get<std::int64_t>(), 3600 + 90);
    EXPECT_TRUE(std::filesystem::exists(dir / "merge-rooms.log"));
}

TEST(CommandLine, TheHelpsTapObjectExampleIsAnObjectOfTheMainScene) {
    const std::string help = UsageText();
    const std::string mark = "e.g. ";
    // The first "e.g. " after the first "tap-object" is taken. If either is missing, the search
    // gives `npos`, which the next line catches before `at` is used.
    auto at = help.find(mark, help.find("tap-object"));
    ASSERT_NE(at, std::string::npos);
    at += mark.size();
    // The path runs up to the next `)`, so the example in the help must stay in brackets and
    // contain no `)` itself.
    const std::string path = help.substr(at, help.find(')', at) - at);
    // The README gives the same example.
    std::ifstream readme(std::filesystem::path(MR_SOURCE_DIR) / "README.md");
    std::stringstream text;
    text << readme.rdbuf();
    // The README's table row must match character for character, backquotes and spacing included.
    // A README that cannot be opened leaves the text empty and fails here too.
    EXPECT_NE(
        text.str().find("`tap-object PATH` | tap a scene object by its path of names, e.g. `" +
                        path + "`"),
        std::string::npos)
        << path;

    auto dir = std::filesystem::path(MR_BINARY_DIR) / "test-save" / "help-example";
    std::filesystem::remove_all(dir);
    std::ostringstream out;
    Session session(scripttest::Headless(dir), out);
    session.Wait(3);
    // Asserted first, so that a boot that has not reached the main scene after 3 seconds is not
    // reported as a wrong path.
    ASSERT_EQ(session.engine().scenes().activeScene()->name(), "main_scene");
    EXPECT_NE(session.engine().scenes().activeScene()->Find(path), nullptr) << path;
}
