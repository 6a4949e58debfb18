// The screen commands of scripts: taps and drags at canvas points, taps at scene objects that
// say why they cannot reach one, screenshots that can only land in their folder, and a state
// that tells what the screen shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/CommandLine.h"
#include "app/Script.h"
#include "app/Session.h"
#include "engine/Json.h"
#include "engine/audio/SoundManager.h"
#include "engine/ui/UiBuild.h"
#include "kit/widgets/ZRButton.h"
#include "tests/app/ScriptRun.h"

using namespace App;
using scripttest::ErrorOf;

namespace {

// Empties the folder on each call, so a test that needs the save or pictures of an earlier session
// must keep the returned options instead of calling again with the same name.
Options HeadlessIn(const std::string& leaf) {
    auto dir = std::filesystem::path(MR_BINARY_DIR) / "test-save" / leaf;
    std::filesystem::remove_all(dir);
    return scripttest::Headless(dir);
}

bool IsPng(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    char head[8] = {};
    in.read(head, 8);
    // A PNG file starts with one non-letter byte and then "PNG", hence the offset of 1. The stream
    // is tested first: a missing or shorter file fails the read, so file_size, which throws for a
    // missing file, is not reached. The size limit turns down a picture with next to nothing in
    // it.
    return in && std::string(head + 1, 3) == "PNG" && std::filesystem::file_size(path) > 1000;
}

}  // namespace

TEST(ScreenCommands, BadLinesAreRefusedBeforeTheRunWithTheirNumber) {
    struct Case {
        std::string text, message;
    } cases[] = {
        {"tap 10\n", "s.txt:1: tap: expected tap X Y"},
        {"wait 1\ntap 800 10\n", "s.txt:2: tap: X must be on the canvas (0 to 720), got 800"},
        {"tap 10 -1\n", "s.txt:1: tap: Y must be on the canvas (0 to 1280), got -1"},
        {"drag 1 2 3\n", "s.txt:1: drag: expected drag X1 Y1 X2 Y2"},
        {"drag 1 2 3 up\n", "s.txt:1: drag: Y2 must be a number, got \"up\""},
        {"tap-object\n", "s.txt:1: tap-object: expected tap-object PATH"},
        {"screenshot\n", "s.txt:1: screenshot: expected screenshot NAME"},
        {"screenshot ../up\n", "s.txt:1: screenshot: NAME \"../up\" may hold only letters"},
        {"screenshot a/b\n", "s.txt:1: screenshot: NAME \"a/b\" may hold only letters"},
        {"screenshot .hidden\n", "s.txt:1: screenshot: NAME \".hidden\" must not start with '.'"},
        {"screenshot a..png\n", "s.txt:1: screenshot: NAME \"a..png\" must not hold \"..\""},
        {"screenshot C:x\n", "s.txt:1: screenshot: NAME \"C:x\" may hold only letters"},
    };
    // The expected text has to stand at the very start of the error, but the error may say more
    // after it, as with "may hold only letters".
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf(c.text).rfind(c.message, 0), 0u) << ErrorOf(c.text);
    EXPECT_EQ(ScreenshotFileName("hall_1"), "hall_1.png");
    EXPECT_EQ(ScreenshotFileName("board.png"), "board.png");
    // The edges belong to the canvas: X may be 0 or 720 and Y 0 or 1280, and fractions are
    // accepted. An object path may contain spaces. ErrorOf parses without running, so the named
    // object need not exist.
    EXPECT_EQ(ErrorOf("tap 0 1280\ndrag 720 0 10.5 20\ntap-object Canvas/Main Menu/Ok\n"),
              "accepted");
}

TEST(ScreenCommands, TheFlagsOfScreenshotsAndTheNetwork) {
    Options o = ParseCommandLine({"--screenshot-dir", "/tmp/shots", "--offline"});
    EXPECT_EQ(o.screenshotDir->string(), "/tmp/shots");
    EXPECT_TRUE(o.offline);
    // A folder given by flag wins; without one, as for `d` below, pictures go to "screenshots"
    // inside the save folder.
    EXPECT_EQ(ResolveScreenshotDir(o), "/tmp/shots");
    Options d = ParseCommandLine({"--save-dir", "/tmp/s"});
    EXPECT_FALSE(d.offline);
    EXPECT_EQ(ResolveScreenshotDir(d), std::filesystem::path("/tmp/s/screenshots"));
    EXPECT_THROW(ParseCommandLine({"--screenshot-dir"}), UsageError);
}

// A probe screen over the main scene: a button that clicks with feedback and sound, an
// inactive button and a button under a cover.
struct Probe {
    int clicks = 0;
    explicit Probe(Session& s) {
        auto& canvas = engine::ui::AddCanvas("Probe", 1000);
        // Offsets count from the middle of the 720 by 1280 canvas with Y upwards, while taps count
        // Y downwards from the top. So {0, 300} is the tap point (360, 640 - 300) = (360, 340),
        // and this button spans X 260 to 460 and Y 295 to 385.
        auto& ok = engine::ui::TextButton(canvas.gameObject(), "Ok", "好的", {200, 90}, {0, 300},
                                          {0.3f, 0.7f, 0.4f, 1});
        // The listener holds `this`, so the probe must stay where it is and outlive the clicks on
        // its button.
        ok.onClick.AddListener([this] { ++clicks; });
        ok.gameObject().AddComponent<ZRKit::ZRButton>();
        engine::ui::TextButton(canvas.gameObject(), "Off", "关", {200, 90}, {0, 0}, {1, 0, 0, 1})
            .gameObject()
            .SetActive(false);
        engine::ui::TextButton(canvas.gameObject(), "Under", "下", {200, 90}, {0, -300},
                               {0, 0, 1, 1});
        // Centred on the same point as "Under" and larger than it, 300 by 200 against 200 by 90,
        // so no part of that button is left free to tap. It is added after the button and lies on
        // top of it.
        engine::ui::Panel(canvas.gameObject(), "Cover", {300, 200}, {0, -300}, {1, 1, 1, 1}, 20);
        s.Wait(0.1);
    }
};

TEST(ScreenCommands, TapObjectReachesVisibleObjectsAndSaysWhyItCannot) {
    std::ostringstream out;
    Session s(HeadlessIn("tap-object"), out);
    s.Wait(3);
    Probe probe(s);
    // Counted just before the tap, so that a rise can be put down to the click and not to sounds
    // already playing.
    auto sounds = engine::SoundManager::Get().playingCount();
    s.TapObject("Probe/Ok");
    EXPECT_EQ(probe.clicks, 1);
    EXPECT_GT(engine::SoundManager::Get().playingCount(),
              sounds);  // the click went through the audio manager
    s.Tap(360, 340);    // the same button by its canvas point
    EXPECT_EQ(probe.clicks, 2);
    // Pressed inside the button and released at Y 900, far below its lower edge at 385 and over
    // the cover, which spans 840 to 1040.
    s.Drag(360, 340, 360, 900);  // dragged off: no click
    EXPECT_EQ(probe.clicks, 2);

    struct Case {
        const char* path;
        const char* reason;
    } cases[] = {
        {"Probe/Nope", "cannot tap \"Probe/Nope\": no such object"},
        {"Probe/Off", "cannot tap \"Probe/Off\": it is inactive"},
        {"Probe/Under", "cannot tap \"Probe/Under\": \"Probe/Cover\" is on top of it"},
    };
    // The messages are compared whole here. Called directly, TapObject throws the bare reason; the
    // script's name and line are put in front when a script runs the command.
    for (const auto& c : cases) {
        try {
            s.TapObject(c.path);
            ADD_FAILURE() << "tapped " << c.path;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.reason);
        }
    }

    s.PrintState();
    // Parsing the whole output works because PrintState is the one thing that has written to it in
    // this session.
    auto state = engine::Json::parse(out.str());
    auto texts = state["screen"]["texts"];
    EXPECT_NE(std::find(texts.begin(), texts.end(), "好的"), texts.end()) << texts.dump();
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "关"), texts.end());
    EXPECT_EQ(state["screen"]["window"], false);
}

TEST(ScreenCommands, AScriptSavesScreenshotsAndAFailedTapStopsItAtItsLine) {
    Options o = HeadlessIn("screenshots");
    std::ostringstream out;
    auto commands = ScriptCommands::Default();
    {
        // The inner scope ends the first session before a second one starts with the same options
        // and save folder.
        Session s(o, out);
        s.Run(ParseScript("wait 3\nscreenshot board\nquit\n", "s.txt", commands), commands);
    }
    EXPECT_TRUE(IsPng(*o.saveDir / "screenshots" / "board.png"));

    o.screenshotDir = *o.saveDir / "elsewhere";
    Session s(o, out);
    try {
        s.Run(ParseScript("screenshot first\nwait 1\ntap-object Nowhere/Ok\nscreenshot never\n",
                          "s.txt", commands),
              commands);
        ADD_FAILURE() << "the run went on";
    } catch (const ScriptError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "s.txt:3: tap-object: cannot tap \"Nowhere/Ok\": no such object");
    }
    EXPECT_TRUE(IsPng(*o.screenshotDir / "first.png"));
    EXPECT_FALSE(std::filesystem::exists(*o.screenshotDir / "never.png"));
}
