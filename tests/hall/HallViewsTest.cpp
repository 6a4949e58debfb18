// The hall on the real main scene: the game opens on the map, the board button and the back
// button (and Esc) switch the views behind the transition, the buttons of screens still to come
// say so (the shop and the status bar's "+" buttons open the shop: tests/shop), and a script
// reaches the hall's buttons by name and reads the view in its state.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/Session.h"
#include "board/BoardGame.h"
#include "engine/Engine.h"
#include "engine/StateReport.h"
#include "engine/i18n/Localization.h"
#include "engine/input/Input.h"
#include "gameplay/map/GameCharacterBubble.h"
#include "global/AudioManager.h"
#include "global/CommonAlert.h"
#include "global/CommonTranslation.h"
#include "global/Context.h"
#include "guide/GuideManager.h"
#include "hall/HallCtl.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"
#include "support/TempFolder.h"
#include "tests/app/ScriptRun.h"

namespace {

using boardtest::BoardGame;
using Game::Logics::Global::AudioManager;
using Game::Logics::Global::Context;
using Game::Logics::Hall::HallCtl;

constexpr const char* BoardButton = "UI Root/Hall/HallButtons/BtnBoard";
constexpr const char* BackButton = "UI Root/Hall/GameButtons/BtnBack";

struct HallViews : ::testing::Test {
    testsupport::TempFolder saves;
    BoardGame game{saves.path(), {}, BoardGame::View::Hall};
    engine::testkit::Driver& d = game.driver();

    HallCtl& hall() { return *engine::FindObjectOfType<HallCtl>(); }
    std::string View() {
        return engine::Engine::Current().Service<engine::StateReport>().Collect()["view"];
    }
    float Scale(const char* path) { return d.FindObject(path)->transform.localScale.x; }
    bool Covered() {
        auto* t = Context::translation().Get();
        return t && t->gameObject().activeSelf();
    }
    bool GameAudio() { return AudioManager::Instance()->playGameAudio; }
    void PressEscape() {
        engine::Engine::Current().Service<engine::Input>().PushEscape();
        d.Step(1);
    }
    void SwitchOver() {
        ASSERT_TRUE(d.StepUntil([&] { return !hall().switching(); }, 3));
    }
};

TEST_F(HallViews, TheGameOpensOnTheMapAndTheBoardButtonLeadsToTheBoardBehindTheTransition) {
    EXPECT_EQ(View(), "map");
    EXPECT_FALSE(hall().IsBoardShown());
    EXPECT_FALSE(GameAudio());
    EXPECT_NE(d.FindObject("UI Root/Hall/MapView/Map/Content/Room_livingroom"), nullptr);
    EXPECT_TRUE(d.ShowsText("去合成"));
    EXPECT_FALSE(d.ShowsText("点击一个物品"));  // the board's card is not on screen
    d.Screenshot(MR_BINARY_DIR "/screens/hall_map.png");

    ASSERT_TRUE(d.TapObject(BoardButton));
    EXPECT_TRUE(Covered());
    EXPECT_TRUE(hall().switching());
    d.StepSeconds(0.4);  // the cover is still coming: nothing switched yet
    EXPECT_EQ(View(), "map");
    EXPECT_FALSE(GameAudio());
    d.StepSeconds(0.1);  // covered: the views switched behind it
    EXPECT_EQ(View(), "board");
    EXPECT_TRUE(GameAudio());
    EXPECT_EQ(Scale("UI Root/Hall/HallButtons"), 0);
    EXPECT_EQ(Scale("UI Root/Hall/MapView"), 0);
    EXPECT_EQ(Scale("UI Root/Hall/GameButtons"), 1);
    EXPECT_TRUE(Covered());
    SwitchOver();
    EXPECT_FALSE(Covered());
    EXPECT_TRUE(d.ShowsText("点击一个物品"));
    EXPECT_TRUE(d.ShowsText("房间"));
    EXPECT_FALSE(d.ShowsText("去合成"));
    d.Screenshot(MR_BINARY_DIR "/screens/hall_board.png");

    // The status bar stays on both views.
    EXPECT_TRUE(d.TapObject("UI Root/Hall/BasicUi/StatusBar/Gold/BtnAdd"));
}

TEST_F(HallViews, TheBackButtonAndEscGoBackToTheMapAndEscClosesAPopupFirst) {
    std::vector<std::string> heard;
    int listener = 0;
    ZRKit::EventManager::AddListener(
        ZRKit::GameEvent::GuideEventChecker, &listener,
        [&](const std::any& name) { heard.push_back(std::any_cast<std::string>(name)); });
    game.ShowBoard();
    EXPECT_EQ(heard, (std::vector<std::string>{"Finger_Reset"}));
    heard.clear();

    ASSERT_TRUE(d.TapObject(BackButton));
    EXPECT_FALSE(GameAudio());  // board sounds stop at once
    EXPECT_EQ(heard, (std::vector<std::string>{"Finger_Hide", "Dialogue_Hide"}));
    d.StepSeconds(0.5);
    EXPECT_EQ(View(), "map");
    SwitchOver();
    EXPECT_FALSE(Covered());

    game.ShowBoard();
    Game::Logics::Global::CommonAlert::Show("要放弃吗？", std::function<void()>{}, "确定", "取消");
    d.StepSeconds(0.5);
    PressEscape();  // the alert closes; the board stays
    d.StepSeconds(0.5);
    EXPECT_FALSE(d.ShowsText("要放弃吗"));
    EXPECT_EQ(View(), "board");
    EXPECT_FALSE(hall().switching());
    PressEscape();  // now the board goes
    EXPECT_TRUE(hall().switching());
    PressEscape();  // a second press during the switch changes nothing
    SwitchOver();
    EXPECT_EQ(View(), "map");
    PressEscape();  // on the map Esc has nothing to leave
    EXPECT_EQ(View(), "map");
    EXPECT_FALSE(hall().switching());
    EXPECT_FALSE(Covered());
    ZRKit::EventManager::RemoveListener(ZRKit::GameEvent::GuideEventChecker, &listener);
}

// Behind the board the cats' bubbles cost no update, whatever the cats say; back on the map a
// bubble with a line follows its cat again.
TEST_F(HallViews, TheCatsBubblesRestBehindTheBoard) {
    std::vector<Game::Logics::Gameplay::GameCharacterBubble*> bubbles;
    d.FindObject("UI Root/Hall/MapView")->GetComponentsInChildren(bubbles, true);
    ASSERT_FALSE(bubbles.empty());
    auto updating = [&] {
        return std::count_if(bubbles.begin(), bubbles.end(), [](auto* b) { return b->enabled(); });
    };
    game.ShowBoard();
    for (int second = 0; second < 12; ++second) {
        d.StepSeconds(1);
        EXPECT_EQ(updating(), 0) << "after " << second + 1 << " s on the board";
    }
    bubbles.front()->Show("喵～");
    EXPECT_EQ(updating(), 0);
    ASSERT_TRUE(d.TapObject(BackButton));
    SwitchOver();
    EXPECT_GE(updating(), 1);
    EXPECT_TRUE(bubbles.front()->enabled());
}

TEST_F(HallViews, ShowHallOnTheMapRunsItsActionAtOnceAndOnTheBoardAfterTheSwitch) {
    int done = 0;
    Context::hallCtl()->ShowHall([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Covered());
    EXPECT_FALSE(hall().switching());

    game.ShowBoard();
    Context::hallCtl()->ShowHall([&] {
        ++done;
        EXPECT_EQ(View(), "map");  // already switched, still covered
        EXPECT_TRUE(Covered());
    });
    d.StepSeconds(0.6);
    EXPECT_EQ(done, 1);
    d.StepSeconds(0.2);  // 0.45 s cover, then 0.3 s
    EXPECT_EQ(done, 2);
    SwitchOver();
    EXPECT_EQ(done, 2);
}

TEST_F(HallViews, TheHallEventsHideTheBarsAndTheTutorialCheckShowsTheShopWhenNoSectionRuns) {
    using ZRKit::EventManager;
    using ZRKit::GameEvent;
    EventManager::Notify(GameEvent::HallHideUI);
    EXPECT_EQ(Scale("UI Root/Hall/BasicUi"), 0);
    EXPECT_FALSE(d.ShowsText("100"));
    EventManager::Notify(GameEvent::HallShowUI);
    EXPECT_EQ(Scale("UI Root/Hall/BasicUi"), 1);

    engine::GameObject& shop = *d.FindObject("UI Root/Hall/HallButtons/BtnShop");
    shop.SetActive(false);  // as a running hall section leaves it
    Game::Logics::Guide::GuideManager::SetStrongMachineRunning(true);
    EventManager::Notify(GameEvent::HallCheckNextGuide);
    EXPECT_FALSE(shop.activeSelf());
    Game::Logics::Guide::GuideManager::SetStrongMachineRunning(false);
    EventManager::Notify(GameEvent::HallCheckNextGuide);
    EXPECT_TRUE(shop.activeSelf());
}

TEST(HallScript, AScriptTapsTheHallButtonsByNameAndStateTellsTheView) {
    testsupport::TempFolder saves;
    std::ostringstream out;
    const std::string text =
        "wait 3\ntap-object Popup Root/HallPopups/HallSignIn/Panel/BtnClose\nwait "
        "0.5\nstate\ntap-object UI Root/Hall/HallButtons/BtnBoard\nwait 1.5\nstate\n"
        "back\nwait 1.5\nstate\n"
        // Back on the map the unclaimed sign-in opens again.
        "tap-object Popup Root/HallPopups/HallSignIn/Panel/BtnClose\nwait 0.5\n"
        "tap-object UI Root/Hall/HallButtons/BtnBoard\nwait 1.5\n"
        "tap-object UI Root/Hall/GameButtons/BtnBack\nwait 1.5\nstate\ntap-cell 0 0\n";
    std::string error;
    {
        App::Session session(scripttest::Headless(saves.path()), out);
        auto commands = App::ScriptCommands::Default();
        try {
            session.Run(App::ParseScript(text, "s.txt", commands), commands);
        } catch (const App::ScriptError& e) {
            error = e.what();
        }
    }
    std::vector<std::string> views;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] == '{') views.push_back(engine::Json::parse(line)["view"]);
    EXPECT_EQ(views, (std::vector<std::string>{"map", "board", "map", "map"}));
    EXPECT_EQ(error,
              "s.txt:18: tap-cell: the board is not shown (the hall shows the map; tap-object "
              "UI Root/Hall/HallButtons/BtnBoard goes to the board)");
}

TEST_F(HallViews, AnUnclaimedDayShowsTheSignInRedDotOnTheMap) {
    EXPECT_EQ(View(), "map");
    // Today's sign-in is still unclaimed, so the red dot asks for it.
    EXPECT_TRUE(d.FindObject("UI Root/Hall/HallButtons/BtnSignIn/SignInTip")->activeSelf());
}

}  // namespace
