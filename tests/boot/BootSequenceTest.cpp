// The boot as a player starts the game: splash, login, main scene, then the housekeeping tick,
// the retry path of a failing main-scene load, and the return from the background.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "boot/App.h"
#include "boot/LoginCtl.h"
#include "boot/Main.h"
#include "boot/RetryPrompt.h"
#include "boot/Scenes.h"
#include "boot/SplashCtl.h"
#include "config/GameGeneralSettings.h"
#include "database/DB.h"
#include "engine/Assets.h"
#include "engine/render/Bitmap.h"
#include "engine/testing/Driver.h"
#include "global/Context.h"
#include "guide/GuideManager.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"
#include "kit/ui/Theme.h"
#include "support/TempFolder.h"

using namespace Game::Logics::Boot;
using engine::testkit::Driver;

namespace {

struct Booted {
    testsupport::TempFolder saves;  // the save database writes here, never to the real folder
    Driver driver;
    Booted() {
        Game::Logics::Database::DB::SetSaveFolder(saves.path());
        Game::Logics::Guide::GuideManager::SetNoGuide(true);  // a new game, tutorial skipped
        RegisterScenes(driver.engine());
        driver.LoadScene(SplashSceneName);
    }
    std::string scene() { return driver.engine().scenes().activeScene()->name(); }
};

}  // namespace

TEST(BootSequence, SplashFadesForTwoSecondsThenLoginLoadsTheMainScene) {
    Booted game;
    auto* splash = engine::FindObjectOfType<ZRKit::UI::SplashCtl>();
    ASSERT_NE(splash, nullptr);
    game.driver.StepSeconds(1.0);
    EXPECT_NEAR(splash->logoAlpha(), 0.5f, 0.02f);
    EXPECT_EQ(game.scene(), SplashSceneName);
    game.driver.StepSeconds(1.05);
    game.driver.Step(2);  // Login starts the main scene load on its first frame
    EXPECT_EQ(game.scene(), MainSceneAddress);
    ASSERT_NE(Main::Instance(), nullptr);
    game.driver.StepSeconds(3.01);
    EXPECT_EQ(Main::Instance()->tickCount(), 3);
    EXPECT_NE(engine::FindObjectOfType<App>(), nullptr);  // survived both loads
}

// How strongly the splash frame shows something over its background inside the canvas box
// (x0, y0)-(x1, y1): the largest colour difference from the background at the left edge of the
// same row (the background is a vertical gradient), 0 .. 765.
int InkIn(const engine::Bitmap& frame, int x0, int y0, int x1, int y1) {
    int most = 0;
    for (int y = y0; y < y1; y += 2) {
        engine::Rgba8 bg = frame.At(4, y);
        for (int x = x0; x < x1; x += 2) {
            engine::Rgba8 c = frame.At(x, y);
            most =
                std::max(most, std::abs(c.r - bg.r) + std::abs(c.g - bg.g) + std::abs(c.b - bg.b));
        }
    }
    return most;
}

TEST(BootSequence, TheSplashFadesInTheLogoAndTheTitle) {
    Booted game;
    // Canvas boxes (origin top-left): the house logo above the centre, the title at the centre.
    auto logo = [&] { return InkIn(game.driver.Capture(), 250, 360, 470, 580); };
    auto title = [&] { return InkIn(game.driver.Capture(), 60, 590, 660, 690); };
    game.driver.Step();
    EXPECT_LT(logo(), 12);  // nothing yet but the background
    EXPECT_LT(title(), 12);
    game.driver.StepSeconds(1.0);
    const int halfLogo = logo(), halfTitle = title();
    game.driver.StepSeconds(0.97);
    ASSERT_EQ(game.scene(), SplashSceneName);
    const int fullLogo = logo(), fullTitle = title();
    game.driver.Screenshot(std::filesystem::path(MR_BINARY_DIR) / "screens" / "splash.png");
    EXPECT_GT(fullLogo, 200);
    EXPECT_GT(fullTitle, 200);
    // Halfway through the fade, about half as strong.
    EXPECT_NEAR(halfLogo, fullLogo / 2, fullLogo / 6);
    EXPECT_NEAR(halfTitle, fullTitle / 2, fullTitle / 6);
    // The title is the game's name in the accent colour.
    const auto accent = ZRKit::UI::Theme::Get().palette.accent;
    const engine::Bitmap& frame = game.driver.Capture();
    bool accentShown = false;
    for (int y = 600; y < 680 && !accentShown; ++y)
        for (int x = 100; x < 620 && !accentShown; ++x) {
            engine::Rgba8 c = frame.At(x, y);
            accentShown = std::abs(c.r - accent.r * 255) + std::abs(c.g - accent.g * 255) +
                              std::abs(c.b - accent.b * 255) <
                          30;
        }
    EXPECT_TRUE(accentShown);
}

TEST(BootSequence, FiveRetriesTwoSecondsApartThenTheAlertThenAFreshCount) {
    Booted game;
    int asked = 0;
    auto confirmed = std::make_shared<bool>(false);
    // A prompt that counts the asks and waits until the test confirms.
    struct CountingPrompt final : RetryPrompt {
        int& asked;
        std::shared_ptr<bool> confirmed;
        CountingPrompt(int& a, std::shared_ptr<bool> c) : asked(a), confirmed(std::move(c)) {}
        engine::Routine AskRetry(const std::string& content, const std::string& title) override {
            ++asked;
            EXPECT_EQ(content, "网络不给力，请检查网络状况后重试！");
            EXPECT_EQ(title, "重试");
            return [](std::shared_ptr<bool> ok) -> engine::Routine {
                auto pressed = [ok] { return *ok; };
                co_await engine::WaitUntil(pressed);
            }(confirmed);
        }
    };
    Game::Logics::Global::Context::OptionalOf<RetryPrompt>().Connect(
        std::make_unique<CountingPrompt>(asked, confirmed));
    game.driver.engine().scenes().FailNextLoads(MainSceneAddress, 7);
    game.driver.StepSeconds(2.1);  // splash done, first load failed
    EXPECT_EQ(game.driver.CountLogged("LoadScene - fail! \"main_scene\""), 1);
    game.driver.StepSeconds(1.9);
    EXPECT_FALSE(game.driver.Logged("下载失败开始重试：1/5"));
    game.driver.StepSeconds(0.2);
    EXPECT_TRUE(game.driver.Logged("ZR: 下载失败开始重试：1/5"));
    game.driver.StepSeconds(30);  // the alert waits for the player
    EXPECT_TRUE(game.driver.Logged("下载失败开始重试：5/5"));
    EXPECT_EQ(game.driver.CountLogged("LoadScene - fail!"), 6);
    EXPECT_EQ(asked, 1);
    // Confirmed: the seventh load fails at once and counting starts again at 1/5.
    *confirmed = true;
    game.driver.Step(5);
    EXPECT_EQ(game.driver.CountLogged("LoadScene - fail!"), 7);
    game.driver.StepSeconds(2.1);
    EXPECT_EQ(game.driver.CountLogged("下载失败开始重试：1/5"), 2);
    game.driver.Step(5);
    EXPECT_EQ(game.scene(), MainSceneAddress);
}

TEST(BootSequence, ReturningFromTheBackgroundReportsTheElapsedSeconds) {
    Booted game;
    game.driver.StepSeconds(3);
    float payload = -1;
    int target = 0;
    ZRKit::EventManager::AddListener(
        ZRKit::GameEvent::SystemEnterForeground, &target,
        [&](const std::any& p) { payload = *std::any_cast<float>(&p); });
    game.driver.Background(90);
    EXPECT_NEAR(payload, 90.0f, 1e-3);
    EXPECT_TRUE(game.driver.Logged("ZR: 进入后台"));
    EXPECT_TRUE(game.driver.Logged("ZR: 前后台累计时间: 90"));
    // The tick ran on frame time only: no catch-up for the 90 s away.
    EXPECT_LE(Main::Instance()->tickCount(), 1);
}

TEST(BuildProfile, TheShippedProfileLoadsWithItsFields) {
    using namespace ZRKit::Profiles::General;
    GameGeneralSettings::Reset();
    const auto& s = GameGeneralSettings::Instance();
    EXPECT_EQ(s.appVersion, "0.0.2");
    EXPECT_EQ(s.channelType, GameChannelType::Local);
    EXPECT_EQ(s.adChannel, GameAdChannel::Unity);
    EXPECT_FALSE(s.isOpenNetworkTime);
}

TEST(BuildProfile, ABrokenProfileStopsWithTheFileAndTheField) {
    using namespace ZRKit::Profiles::General;
    testsupport::TempFolder assets;
    std::filesystem::create_directories(assets / "Profiles");
    std::string text = engine::Assets::LoadText(GameGeneralSettings::Address);
    text.replace(text.find("\"channelType\": 0"), 16, "\"channelType\": 9");
    assets.Write("Profiles/GameGeneralSettings.json", text);
    auto original = engine::Assets::Root();
    engine::Assets::SetRoot(assets.path());
    GameGeneralSettings::Reset();
    try {
        GameGeneralSettings::Instance();
        ADD_FAILURE() << "a bad channel was accepted";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("assets/Profiles/GameGeneralSettings.json: "
                                             "/channelType: expected one of 0 (Local)"),
                  std::string::npos)
            << e.what();
    }
    engine::Assets::SetRoot(original);
    GameGeneralSettings::Reset();
}
