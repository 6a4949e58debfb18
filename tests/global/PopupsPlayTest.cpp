// The shared popups in the real game: boot splash -> login -> main scene as a player starts
// it, then the alert and a toast over the board; and the login's retry alert after the sixth
// failed load, confirmed with a real tap.
#include <gtest/gtest.h>

#include "boot/LoginCtl.h"
#include "boot/Scenes.h"
#include "database/DB.h"
#include "engine/i18n/Localization.h"
#include "engine/testing/Driver.h"
#include "engine/ui/UiSystem.h"
#include "global/CommonAlert.h"
#include "global/CommonTip.h"
#include "global/Context.h"
#include "guide/GuideManager.h"
#include "kit/ui/UIManager.h"
#include "support/TempFolder.h"

using namespace Game::Logics;
using engine::testkit::Driver;

namespace {

struct Session {
    testsupport::TempFolder saves;  // the save database writes here
    Driver driver;
    explicit Session(int failingLoads = 0) {
        Database::DB::SetSaveFolder(saves.path());
        Guide::GuideManager::SetNoGuide(true);  // a new game, tutorial skipped
        Boot::RegisterScenes(driver.engine());
        if (failingLoads)
            driver.engine().scenes().FailNextLoads(Boot::MainSceneAddress, failingLoads);
        driver.LoadScene(Boot::SplashSceneName);
    }
    std::string scene() { return driver.engine().scenes().activeScene()->name(); }
    bool ReachMain() {
        return driver.StepUntil([&] { return scene() == Boot::MainSceneAddress; }, 20);
    }
};

}  // namespace

TEST(PopupsPlay, TheMainSceneShowsTheAlertAndAToastAboveTheBoard) {
    Session game;
    ASSERT_TRUE(game.ReachMain());
    game.driver.Step(2);
    auto& d = game.driver;
    // The day's sign-in opens on a new game's first hall; the player closes it.
    d.StepSeconds(0.4);
    ASSERT_TRUE(d.TapObject("Popup Root/HallPopups/HallSignIn/Panel/BtnClose"));
    d.StepSeconds(0.5);
    ASSERT_TRUE(ZRKit::UI::UIManager::uiRoot());
    ASSERT_TRUE(ZRKit::UI::UIManager::uiPopupRoot());
    ASSERT_TRUE(Global::Context::tip());
    // The main scene's alert, not the login scene's, is the one every part pops up.
    engine::GameObject* mainAlert = d.FindObject("Popup Root/CommonAlert");
    ASSERT_NE(mainAlert, nullptr);
    ASSERT_EQ(Global::Context::alert().Get(), mainAlert->GetComponent<Global::CommonAlert>());
    EXPECT_NE(Global::Context::uiAtlas().GetSprite("icon_gold"), nullptr);
    EXPECT_NE(ZRKit::UI::UIManager::Pool().root(), nullptr);
    // The alert waits hidden and lets taps through to the board; so does the toast.
    EXPECT_EQ(Global::Context::alert()->transform().localScale.x, 0);
    auto hit = d.engine().Service<engine::UiSystem>().Raycast({360, 640}).object;
    for (auto* o = hit.Get(); o; o = o->parent())
        EXPECT_NE(o, ZRKit::UI::UIManager::uiPopupRoot().Get()) << hit->Path();
    std::uint32_t corner = d.Capture().row(40)[40];

    int watered = 0;
    Global::CommonAlert::Show(
        "今天的花园还没浇水哦 🌷\n连续浇水三天可获得神秘礼物！🎁", [&] { ++watered; }, "去浇水",
        "稍后");
    Global::Context::tip()->Show("获得金币 ×100 🪙");
    d.StepSeconds(0.4);
    EXPECT_TRUE(d.ShowsText("今天的花园还没浇水哦"));
    EXPECT_TRUE(d.ShowsText("去浇水"));
    EXPECT_TRUE(d.ShowsText("稍后"));
    EXPECT_TRUE(d.ShowsText("获得金币 ×100"));
    // The dim darkens the board behind the alert.
    engine::Rgba8 before = engine::pixel::Unpremultiply(corner);
    engine::Rgba8 dimmed = engine::pixel::Unpremultiply(d.Capture().row(40)[40]);
    EXPECT_LT(dimmed.r + 40, before.r);
    d.Screenshot(MR_BINARY_DIR "/screens/main_popup.png");

    auto tapped = d.TapObject("Popup Root/CommonAlert/Panel/Buttons/Confirm");
    ASSERT_TRUE(tapped) << tapped.error;
    EXPECT_EQ(watered, 1);
    d.StepSeconds(0.5);
    EXPECT_FALSE(d.ShowsText("今天的花园还没浇水哦"));
    d.StepSeconds(1.5);
    EXPECT_FALSE(d.ShowsText("获得金币"));  // the toast is gone too
}

TEST(PopupsPlay, TheSixthFailedLoadAsksThePlayerAndTheConfirmRetriesAtOnce) {
    Session game(6);
    auto& d = game.driver;
    ASSERT_TRUE(d.StepUntil([&] { return game.scene() == Boot::LoginSceneName; }, 5));
    d.StepSeconds(1);
    EXPECT_TRUE(d.ShowsText("正在进入小屋"));
    d.Screenshot(MR_BINARY_DIR "/screens/login.png");
    ASSERT_TRUE(d.StepUntil(
        [&] {
            return d.ShowsText(engine::Localization::Get().Text(Global::CommonAlert::NetErrorTip));
        },
        30));
    EXPECT_EQ(game.scene(), Boot::LoginSceneName);
    EXPECT_EQ(d.CountLogged("LoadScene - fail! \"main_scene\""), 6);
    EXPECT_TRUE(d.Logged("下载失败开始重试：5/5"));
    EXPECT_TRUE(d.ShowsText("重试"));
    EXPECT_FALSE(d.FindObject("LoginPopups/CommonAlert/Panel/Buttons/Cancel")->activeInHierarchy());
    d.StepSeconds(10);  // it waits for the player
    EXPECT_EQ(d.CountLogged("LoadScene - fail!"), 6);
    EXPECT_EQ(game.scene(), Boot::LoginSceneName);
    d.Screenshot(MR_BINARY_DIR "/screens/login_retry.png");

    auto tapped = d.TapObject("LoginPopups/CommonAlert/Panel/Buttons/Confirm");
    ASSERT_TRUE(tapped) << tapped.error;
    d.Step(3);
    EXPECT_EQ(game.scene(), Boot::MainSceneAddress);  // the seventh load succeeded at once
    EXPECT_EQ(d.CountLogged("下载失败开始重试：1/5"), 1);
}
