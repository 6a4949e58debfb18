// The tutorial's mask on the real main scene: a test section darkens the hall with a hole over
// the board button, swallows taps elsewhere, cuts extra holes for a highlight, and lets the
// player's tap on the hole press the button and end the step.
#include <gtest/gtest.h>

#include "board/BoardGame.h"
#include "database/DB.h"
#include "database/guide/GuideDbo.h"
#include "engine/Engine.h"
#include "engine/StateReport.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiSystem.h"
#include "global/GuideMarker.h"
#include "guide/GuideCharacterDialogue.h"
#include "guide/GuideClickArea.h"
#include "guide/GuideContext.h"
#include "guide/GuideFinger.h"
#include "guide/GuideManager.h"
#include "guide/GuideMask.h"
#include "guide/GuideMaskCommands.h"
#include "guide/GuideMaskShade.h"
#include "hall/HallCtl.h"
#include "kit/widgets/TabItem.h"
#include "kit/widgets/TabMenu.h"
#include "support/TempFolder.h"

namespace {

using boardtest::BoardGame;
using Game::Logics::Guide::GuideCommandMask;
using Game::Logics::Guide::GuideManager;
using Game::Logics::Guide::GuideMaskShade;

// The tests find objects by scene path, while the sections' JSON names targets by bare keys such
// as "BtnBoard"; the check on mask->Target() ties the two together.
constexpr const char* BoardButton = "UI Root/Hall/HallButtons/BtnBoard";
constexpr const char* ShopButton = "UI Root/Hall/HallButtons/BtnShop";

// Each test opens its own game on the hall with an empty save folder, so steps recorded by one
// test cannot make another skip them. The member order matters: game is built from saves.path()
// and d refers into game, so saves must come first and d last, and destruction runs the other way
// round.
struct GuideMaskOnTheHall : ::testing::Test {
    testsupport::TempFolder saves;
    BoardGame game{saves.path(), {}, BoardGame::View::Hall};
    engine::testkit::Driver& d = game.driver();

    // The path must exist, since the found object is dereferenced unchecked. The result is in
    // canvas points, the same space HitAt and Tap are given here.
    engine::Vec2 Centre(const char* path) {
        return engine::Engine::Current()
            .Service<engine::UiSystem>()
            .CanvasRectOf(*d.FindObject(path))
            .center();
    }
    // Asks the UI which object lies on top at a point without tapping it, so a test can tell which
    // layer would take the tap.
    engine::GameObject* HitAt(engine::Vec2 p) {
        return engine::Engine::Current().Service<engine::UiSystem>().Raycast(p).object.Get();
    }
    std::string View() {
        return engine::Engine::Current().Service<engine::StateReport>().Collect()["view"];
    }
    bool Running() { return GuideManager::StrongMachine().IsRunning(); }
};

TEST_F(GuideMaskOnTheHall, OnlyATapOnTheHolePressesTheTargetAndEndsTheStep) {
    // Commands are counted from zero: Mask is 0, Highlight 1, Click 2 and the closing Mask 3. The
    // section passes the first two by itself and stops at the Click, which is the state inspected
    // below.
    GuideManager::Instance()->AddSection("T", R"({"Id": 901, "Commands": [
        {"Type": "Mask", "IsShow": true},
        {"Type": "Highlight", "TargetIds": ["BtnShop", "BtnInventory", "BtnShop"]},
        {"Type": "Click", "TargetId": "BtnBoard", "IsRecord": true},
        {"Type": "Mask", "IsShow": false}]})",
                                         "test/T.json");
    ASSERT_TRUE(GuideManager::Instance()->Run("T"));
    d.Step(5);
    ASSERT_TRUE(Running());
    // This pointer is used again after the section has ended, which relies on the closing Mask
    // command deactivating the mask object and not destroying it.
    auto* mask = GuideCommandMask::Mask().Get();
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->gameObject().activeInHierarchy());
    EXPECT_EQ(mask->Target(), d.FindObject(BoardButton));
    // The board button's hole and two highlight holes ("BtnShop" once).
    EXPECT_EQ(mask->Shade().holes.size(), 3u);
    d.Screenshot(MR_BINARY_DIR "/screens/guide_mask_hall.png");

    // Elsewhere, even over a highlighted button, the dark layer takes the tap.
    EXPECT_EQ(HitAt(Centre(ShopButton)), &mask->Shade().gameObject());
    EXPECT_FALSE(d.TapObject(ShopButton));
    // TapObject has just reported that it could not tap the button, so the same point is now
    // tapped by coordinates to see what a real tap there does.
    d.Tap(Centre(ShopButton).x, Centre(ShopButton).y);
    d.Step(3);
    EXPECT_TRUE(Running());
    EXPECT_EQ(View(), "map");

    // The hole: the click area over the board button presses it for the player.
    engine::Vec2 board = Centre(BoardButton);
    EXPECT_EQ(HitAt(board), &mask->ClickArea().gameObject());
    d.Tap(board.x, board.y);
    d.Step(2);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(mask->gameObject().activeInHierarchy());
    // Step 2 is the Click, the one command here marked IsRecord.
    EXPECT_TRUE(Game::Logics::Database::DB::guideDbo().IsCompletedStep(901, 2));
    // The section is over two steps after the tap, but the switch from the hall to the board gets
    // more time before the view is read.
    d.StepSeconds(1.5);
    EXPECT_EQ(View(), "board");
}

TEST_F(GuideMaskOnTheHall, WithoutBlockTapsPassAndAnyTakesATapAnywhere) {
    // The last Click names a key that no marker carries, so the section stays parked on step 3.
    // That keeps the mask set by step 2 in place for the checks on the shade.
    GuideManager::Instance()->AddSection("A", R"({"Id": 902, "Commands": [
        {"Type": "Mask", "IsShow": true, "IsBlock": false},
        {"Type": "Click", "TargetId": "BtnBoard", "ClickType": "Any", "IsTriggerButton": false},
        {"Type": "Mask", "IsShow": true, "IsBlock": true, "IsTransparent": true},
        {"Type": "Click", "TargetId": "Missing"}]})",
                                         "test/A.json");
    ASSERT_TRUE(GuideManager::Instance()->Run("A"));
    d.Step(3);
    auto* mask = GuideCommandMask::Mask().Get();
    ASSERT_NE(mask, nullptr);
    EXPECT_FALSE(mask->Shade().gameObject().activeInHierarchy());
    // "Any": the click area is the whole mask; the target's own action does not run.
    d.Tap(100, 1200);
    d.Step(3);
    EXPECT_EQ(View(), "map");
    EXPECT_TRUE(Running()) << "the last click waits for a target that never comes";
    EXPECT_TRUE(mask->Shade().gameObject().activeInHierarchy());
    // Being active and being visible are separate: IsBlock turns the shade on, while IsTransparent
    // only takes its alpha to zero.
    EXPECT_EQ(mask->Shade().color.a, 0.0f);
    EXPECT_TRUE(d.Logged("没有找到对应的引导对象！ Missing"));
    // The missing target is named once with its section and step.
    EXPECT_EQ(d.CountLogged("引导 902 第 3 步: no marker has the key \"Missing\""), 1);
}

TEST_F(GuideMaskOnTheHall, AClickOnATabChoosesItThroughItsMenu) {
    auto& strip = engine::ui::Element(*d.FindObject("UI Root"), "Tabs", {600, 100});
    auto& menu = strip.AddComponent<ZRKit::TabMenu>();
    int pressed = 0;
    for (int i = 0; i < 2; ++i) {
        // The x positions come out at -75 and 75, so two tabs 140 wide leave a gap of 10 between
        // them and do not overlap.
        auto& b = engine::ui::TextButton(strip, "Tab" + std::to_string(i), std::to_string(i),
                                         {140, 80}, {-75.0f + 150 * i, 0}, {0.9f, 0.6f, 0.3f, 1});
        b.onClick.AddListener([&pressed] { ++pressed; });
        b.gameObject().AddComponent<ZRKit::TabItem>();
        // The marker supplies the key that the Click's TargetId looks for; the section below finds
        // "Tab1" through it and not through the object's path.
        b.gameObject().AddComponent<Game::Logics::Global::GuideIdMarker>().targetId =
            "Tab" + std::to_string(i);
    }
    d.Step();
    // Pins the starting tab, so that index 1 at the end can only come from the guided click.
    ASSERT_EQ(menu.CurrentIndex(), 0);
    GuideManager::Instance()->AddSection("Tab", R"({"Id": 906, "Commands": [
        {"Type": "Mask", "IsShow": true}, {"Type": "Click", "TargetId": "Tab1"}]})",
                                         "test/Tab.json");
    ASSERT_TRUE(GuideManager::Instance()->Run("Tab"));
    d.Step(3);
    // The tap goes to the mask's click area and not to the tab itself, as it would for a player
    // tapping the hole.
    auto tapped = d.TapObject("Popup Root/GuideMask/ClickArea");
    ASSERT_TRUE(tapped) << tapped.error;
    d.Step(2);
    EXPECT_EQ(menu.CurrentIndex(), 1);
    EXPECT_EQ(pressed, 0) << "the tab is chosen, not its button pressed";
    EXPECT_FALSE(Running());
}

TEST(GuideMaskShadeCells, TheDarkCellsCoverEverythingButTheHoles) {
    engine::RectF area{0, 0, 100, 100};
    // The rectangles are x, y, width, height. The holes span 10 to 30 both ways, and 50 to 80 by
    // 60 to 90, so the probe points (20, 20) and (60, 70) each lie inside one.
    auto cells = GuideMaskShade::Outside(area, {{10, 10, 20, 20}, {50, 60, 30, 30}});
    float covered = 0;
    for (const auto& c : cells) {
        covered += c.w * c.h;
        for (engine::Vec2 p : {engine::Vec2{20, 20}, engine::Vec2{60, 70}})
            EXPECT_FALSE(c.Contains(p));
    }
    // The holes do not overlap, so the dark area is 10000 - 400 - 900 = 8700. A gap between cells
    // would lower the sum and overlapping cells would raise it.
    EXPECT_FLOAT_EQ(covered, 100 * 100 - 20 * 20 - 30 * 30);
    // A hole partly off the area is cut to it.
    cells = GuideMaskShade::Outside(area, {{-10, -10, 20, 20}});
    covered = 0;
    for (const auto& c : cells)
        covered += c.w * c.h;
    // Only the part from 0 to 10 both ways lies inside the area, so 100 is taken off and not the
    // hole's full 400.
    EXPECT_FLOAT_EQ(covered, 100 * 100 - 10 * 10);
}

}  // namespace

namespace {

TEST_F(GuideMaskOnTheHall, TheCharacterSpeaksUntilThePlayerTapsNextAndTheSectionGoesOnAtOnce) {
    // Only the first CharacterDialogue waits for the player; the three commands after it finish
    // without input.
    GuideManager::Instance()->AddSection("C", R"({"Id": 903, "Commands": [
        {"Type": "Mask", "IsShow": true},
        {"Type": "CharacterDialogue", "IsShow": true, "Content": "guide.welcome"},
        {"Type": "CharacterDialogue", "IsShow": false},
        {"Type": "Dialogue", "Close": true},
        {"Type": "Mask", "IsShow": false}]})",
                                         "test/C.json");
    ASSERT_TRUE(GuideManager::Instance()->Run("C"));
    d.Step(3);
    ASSERT_TRUE(Running());
    EXPECT_TRUE(d.ShowsText("欢迎来到温馨小屋"));
    d.Screenshot(MR_BINARY_DIR "/screens/guide_character_dialogue.png");
    auto* box = GuideManager::Instance()->CharacterDialogueOverlay().gameObject().Find("Box");
    ASSERT_NE(box, nullptr);
    auto tap = d.TapObject(box->Path());
    ASSERT_TRUE(tap) << tap.error << " (the character's box is above the mask)";
    // No Step is called after the tap: the three remaining commands must already have run when
    // TapObject returns.
    EXPECT_FALSE(Running());
    EXPECT_FALSE(d.ShowsText("欢迎来到温馨小屋"));
    EXPECT_FALSE(GuideCommandMask::Mask()->gameObject().activeInHierarchy());
}

}  // namespace

namespace {

using Game::Logics::Guide::GuideFinger;

TEST_F(GuideMaskOnTheHall, AClicksFingerPointsAtTheTargetWithItsDialogueAndGoesWithTheTap) {
    GuideManager::Instance()->AddSection("F", R"({"Id": 904, "Commands": [
        {"Type": "Mask", "IsShow": true},
        {"Type": "Click", "TargetId": "BtnBoard",
         "Finger": {"Style": 2, "AnimName": "Tap", "Dialogue": {"Content": "guide.goBoard", "IsShowMask": false}}},
        {"Type": "Dialogue", "Close": true},
        {"Type": "Mask", "IsShow": false}]})",
                                         "test/F.json");
    ASSERT_TRUE(GuideManager::Instance()->Run("F"));
    d.Step(3);
    auto* finger = engine::FindObjectOfType<GuideFinger>();
    ASSERT_NE(finger, nullptr);
    // The script's Style 2 reads back as 1. Both have the same offset in the style table tested
    // below, the lower right corner.
    EXPECT_EQ(finger->Style(), 1);
    EXPECT_EQ(finger->Playing(), GuideFinger::Anim::Tap);
    EXPECT_TRUE(d.ShowsText("点击“去合成”"));
    // Style 2: at the lower right corner of the button.
    auto& ui = engine::Engine::Current().Service<engine::UiSystem>();
    engine::RectF button = ui.CanvasRectOf(*d.FindObject(BoardButton));
    engine::Vec2 at = ui.CanvasRectOf(finger->gameObject()).center();
    EXPECT_NEAR(at.x, button.right(), 1);
    EXPECT_NEAR(at.y, button.bottom(), 1);
    d.Screenshot(MR_BINARY_DIR "/screens/guide_finger_hall.png");

    // The tap goes to the button's centre, where the hole is, and not to the corner the finger
    // sits on.
    engine::Vec2 hole = button.center();
    d.Tap(hole.x, hole.y);
    d.Step(2);
    EXPECT_FALSE(Running());
    EXPECT_EQ(engine::FindObjectOfType<GuideFinger>(), nullptr);
    EXPECT_FALSE(d.ShowsText("点击“去合成”"));
}

TEST(GuideFingerStyles, EachStyleSitsAtItsPlaceOfTheTarget) {
    struct Case {
        int style;
        engine::Vec2 offset;  // canvas points, y down, for a 100 x 60 target pivoted at its centre
    };
    // With a centred pivot the offsets are half the size, 50 and 30. Style 5, for example, is the
    // upper right corner at (50, -30), and 9 falls back to the centre like 0.
    const Case cases[] = {{0, {0, 0}},  {1, {50, 30}},  {2, {50, 30}},  {3, {0, -30}},
                          {4, {0, 30}}, {5, {50, -30}}, {6, {-50, 30}}, {9, {0, 0}}};
    for (const Case& c : cases) {
        engine::Vec2 o = GuideFinger::StyleOffset(c.style, {100, 60}, {0.5f, 0.5f});
        EXPECT_EQ(o.x, c.offset.x) << c.style;
        EXPECT_EQ(o.y, c.offset.y) << c.style;
    }
}

}  // namespace

namespace {

// A section stopped by the end of the game resumes after a restart at its first unrecorded step.
TEST(GuideRestart, AKilledSectionResumesAtItsFirstUnrecordedStep) {
    // Shared by both games and outliving them, which is how the second one finds the steps the
    // first recorded.
    testsupport::TempFolder saves;
    const std::string script = R"({"Id": 905, "Commands": [
        {"Type": "SendEvent", "EventName": "s0", "IsRecord": true},
        {"Type": "SendEvent", "EventName": "s1"},
        {"Type": "SendEvent", "EventName": "s2", "IsRecord": true},
        {"Type": "WaitEvent", "EventName": "go", "IsRecord": true},
        {"Type": "SendEvent", "EventName": "s4", "IsRecord": true}]})";
    std::vector<std::string> heard;
    // Starts a game on the shared saves, runs the section and returns the game still alive, so the
    // caller decides when it ends.
    auto play = [&](double clockStart) {
        engine::testkit::DriverOptions o;
        o.clockStart = clockStart;
        auto game = std::make_unique<BoardGame>(saves.path(), o, BoardGame::View::Hall);
        heard.clear();
        // Listening starts before Run, or events the section sends straight away would be missed.
        // The address of heard serves as the key that cancels the listener.
        Game::Logics::Guide::GuideContext::ListenEvent(
            &heard, [&](const std::string& name) { heard.push_back(name); });
        // The section is added again for every game; what carries over is the record of steps in
        // the save.
        GuideManager::Instance()->AddSection("K", script, "test/K.json");
        EXPECT_TRUE(GuideManager::Instance()->Run("K"));
        game->Wait(2);  // the save reaches the file
        // With the listener gone, the "s4" sent after "go" no longer reaches heard.
        Game::Logics::Guide::GuideContext::CancelListenEvent(&heard);
        return game;
    };
    auto first = play(1.8e9);
    EXPECT_EQ(heard, (std::vector<std::string>{"s0", "s1", "s2"}));
    first.reset();  // the game ends in the middle of step 3
    auto second = play(1.8e9 + 60);
    // Step 1 was not recorded and runs again; 0 and 2 are skipped; 3 still waits.
    EXPECT_EQ(heard, (std::vector<std::string>{"s1"}));
    EXPECT_TRUE(GuideManager::StrongMachine().IsRunning());
    // Completes the waiting step 3; step 4 then sends its event and the section ends.
    Game::Logics::Guide::GuideContext::Emit("go");
    second->Wait(0.1);
    EXPECT_FALSE(GuideManager::StrongMachine().IsRunning());
}

}  // namespace
