// The hall's meta progression on the real main scene: the level popup levels up and pays the
// level's rewards, the daily sign-in offers one day of its cycle per calendar day, and the
// settings switch the language of every visible text while the game runs.
#include <gtest/gtest.h>

#include <sstream>

#include "app/Session.h"

#include "board/BoardGame.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "database/activity/GameActivityDbo.h"
#include "database/bag/GameItemQueueDbo.h"
#include "database/settings/GameSettingsDbo.h"
#include "engine/Json.h"
#include "engine/audio/SoundManager.h"
#include "engine/i18n/Localization.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "gameplay/board/GameContext.h"
#include "support/TempFolder.h"
#include "tests/app/ScriptRun.h"

namespace {

using boardtest::BoardGame;
using Game::Logics::Database::DB;

constexpr const char* LevelBadge = "UI Root/Hall/BasicUi/StatusBar/Level";
constexpr const char* LevelUp = "Popup Root/HallPopups/HallPlayerLevelDetail/Panel/BtnLevelUp/Face";
constexpr const char* SignIn = "Popup Root/HallPopups/HallSignIn";
constexpr const char* Claim = "Popup Root/HallPopups/HallSignIn/Panel/BtnSignIn/Face";
constexpr const char* AdClaim = "Popup Root/HallPopups/HallSignIn/Panel/BtnAd/Face";
constexpr double Day = 24 * 3600;

int Need(int level) {
    return Game::Logics::Gameplay::GameContext::Instance()->expConfig->GetNextExp(level);
}

bool SignInOpen(engine::testkit::Driver& d) {
    engine::GameObject* popup = d.FindObject(SignIn);
    return popup && popup->activeSelf();
}

// The sign-in record as written in the save file.
engine::Json StoredSignIn(const testsupport::TempFolder& saves) {
    return engine::Json::parse(saves.Read("save.json"))["activityDbo"]["signIn"];
}

TEST(LevelDetail, EnoughExperienceLevelsUpOnceAndPaysTheLevelLeft) {
    testsupport::TempFolder saves;
    BoardGame game(saves.path(), {}, BoardGame::View::Hall);
    auto& d = game.driver();
    const int need = Need(3);
    const int left = Need(4) - 1;  // one short of the next level
    DB::player().level = 3;
    DB::player().exp = need + left;
    const int gold = DB::player().gold;
    const auto queued = DB::itemQueueDbo().itemConfigs.size();
    const auto& rewards =
        Game::Logics::Gameplay::GameContext::Instance()->expConfig->FindExpConfig(3)->rewards;
    ASSERT_TRUE(d.TapObject(LevelBadge));
    d.StepSeconds(0.4);
    // More than enough reads as enough ("3/2" was shown).
    EXPECT_TRUE(d.ShowsText(std::to_string(need) + "/" + std::to_string(need) + " ✓"));
    int goldReward = 0;
    std::size_t items = 0;
    for (const auto& r : rewards) {
        if (r.rewardType == Game::Logics::Gameplay::RewardType::Item)
            ++items;
        else if (r.prop->type == Game::Logics::Gameplay::PropType::Gold)
            goldReward += r.rewardNum;
    }
    ASSERT_GT(goldReward, 0);
    ASSERT_TRUE(d.TapObject(LevelUp));
    // At the tap, and on disk in one write: a quit or a kill while the gold flies keeps both
    // the level and its rewards.
    EXPECT_EQ(DB::player().level, 4);
    EXPECT_EQ(DB::player().exp, left);
    EXPECT_EQ(DB::player().gold, gold + goldReward);
    const auto saved = engine::Json::parse(saves.Read("save.json"));
    EXPECT_EQ(saved["KeyPlayerDBO"]["level"], 4);
    EXPECT_EQ(saved["KeyPlayerDBO"]["gold"], gold + goldReward);
    if (items > 0) {
        EXPECT_EQ(saved.at("itemQueueDbo").at("itemConfigs").size(), queued + items);
    }
    d.StepSeconds(1.2);  // the icons land and pay nothing more
    EXPECT_EQ(DB::player().gold, gold + goldReward);
    EXPECT_EQ(DB::itemQueueDbo().itemConfigs.size(), queued + items);
    // One short of the next level's need is not enough: the grey button does nothing.
    auto* face = d.FindObject(LevelUp);
    EXPECT_TRUE(face->GetComponent<engine::Image>()->greyed());
    EXPECT_FALSE(face->GetComponent<engine::Button>()->interactable);
    d.TapObject(LevelUp);
    d.StepSeconds(0.2);
    EXPECT_EQ(DB::player().level, 4);
    EXPECT_EQ(DB::player().exp, left);
}

TEST(LevelDetail, TheLastLevelOfTheTableGoesNoFurther) {
    testsupport::TempFolder saves;
    BoardGame game(saves.path(), {}, BoardGame::View::Hall);
    auto& d = game.driver();
    const auto& table = Game::Logics::Gameplay::GameContext::Instance()->expConfig->expConfigs;
    DB::player().level = table.back().level;
    DB::player().exp = table.back().exp * 3;
    ASSERT_TRUE(d.TapObject(LevelBadge));
    d.StepSeconds(0.4);
    d.TapObject(LevelUp);
    d.StepSeconds(0.2);
    EXPECT_EQ(DB::player().level, table.back().level);
    EXPECT_TRUE(d.ShowsText("已达到最高等级"));
}

TEST(SignIn, OneClaimADayThroughTheCycleAndEveryClaimIsOnDiskAtOnce) {
    testsupport::TempFolder saves;
    engine::testkit::DriverOptions options;
    double clock = options.clockStart;
    {
        BoardGame game(saves.path(), options, BoardGame::View::Opening);
        auto& d = game.driver();
        ASSERT_TRUE(SignInOpen(d));  // a new game's first hall
        EXPECT_TRUE(d.FindObject("UI Root/Hall/HallButtons/BtnSignIn/SignInTip")->activeSelf());
        d.StepSeconds(0.4);
        const int gold = DB::player().gold;
        ASSERT_TRUE(d.TapObject(Claim));
        EXPECT_EQ(DB::player().gold, gold + 50);  // day 1
        d.StepSeconds(0.35);
        EXPECT_TRUE(d.ShowsText("领取成功！"));
        EXPECT_EQ(StoredSignIn(saves)["day"], 1);  // written at once, before any tick
        EXPECT_EQ(StoredSignIn(saves)["isUsed"], true);
        EXPECT_FALSE(d.FindObject("UI Root/Hall/HallButtons/BtnSignIn/SignInTip")->activeSelf());
        // A second tap on the grey button claims nothing.
        d.TapObject(Claim);
        EXPECT_EQ(DB::player().gold, gold + 50);
    }  // killed right after the claim
    {
        BoardGame game(saves.path(), options, BoardGame::View::Opening);
        EXPECT_FALSE(SignInOpen(game.driver()));  // the same day: not offered again
        EXPECT_EQ(DB::activityDbo().signIn.day, 1);
    }
    // Two days missed: the next day still waits.
    clock += 3 * Day;
    options.clockStart = clock;
    {
        BoardGame game(saves.path(), options, BoardGame::View::Opening);
        auto& d = game.driver();
        ASSERT_TRUE(SignInOpen(d));
        EXPECT_EQ(DB::activityDbo().signIn.day, 1);
        d.StepSeconds(0.4);
        // The ad claims day 2 twice and advances once.
        const int energy = DB::player().energy;
        ASSERT_TRUE(d.TapObject(AdClaim));
        ASSERT_TRUE(game.WatchAd());
        EXPECT_EQ(DB::player().energy, energy + 2 * 20);
        EXPECT_EQ(DB::activityDbo().signIn.day, 2);
        // The day changes while the game runs: the open popup offers day 3 at once.
        d.MoveClock(Day);
        d.StepSeconds(1.1);
        EXPECT_FALSE(DB::activityDbo().signIn.isUsed);
        EXPECT_TRUE(d.FindObject("UI Root/Hall/HallButtons/BtnSignIn/SignInTip")->activeSelf());
        clock += Day;
        // Days 3 to 7, one a day.
        for (int day = 3; day <= 7; ++day) {
            ASSERT_TRUE(SignInOpen(d));
            d.StepSeconds(0.4);
            const auto queued = DB::itemQueueDbo().itemConfigs.size();
            ASSERT_TRUE(d.TapObject(Claim));
            EXPECT_EQ(DB::activityDbo().signIn.day, day);
            // Day 5 is an item: one of it waits in the item queue.
            if (day == 5) {
                EXPECT_EQ(DB::itemQueueDbo().itemConfigs.size(), queued + 1);
            }
            d.MoveClock(day < 7 ? Day : 0);
            if (day < 7) {
                clock += Day;
                d.StepSeconds(1.1);
            }
        }
        // After the seventh claim every cell is received until the next day.
        EXPECT_EQ(DB::activityDbo().signIn.day, 7);
        EXPECT_TRUE(
            d.FindObject(std::string(SignIn) + "/Panel/Days/Day7/Image_Received")->activeSelf());
        d.MoveClock(Day);
        d.StepSeconds(1.1);
        EXPECT_EQ(DB::activityDbo().signIn.day, 0);
        EXPECT_FALSE(
            d.FindObject(std::string(SignIn) + "/Panel/Days/Day1/Image_Received")->activeSelf());
    }
}

// A claimed day reads as claimed, not as a day to sign in for; energy is the bolt the status
// bar shows.
TEST(SignIn, AClaimedDayReadsAsClaimedAndEnergyShowsAsTheBolt) {
    testsupport::TempFolder saves;
    BoardGame game(saves.path(), {}, BoardGame::View::Opening);
    auto& d = game.driver();
    ASSERT_TRUE(SignInOpen(d));
    d.StepSeconds(0.4);
    ASSERT_TRUE(d.TapObject(Claim));
    d.StepSeconds(0.4);
    auto shown = [&](int day, const char* part) {
        engine::GameObject* o = d.FindObject(std::string(SignIn) + "/Panel/Days/Day" +
                                             std::to_string(day) + "/" + part);
        return o && o->activeInHierarchy();
    };
    EXPECT_TRUE(shown(1, "Image_Received"));
    EXPECT_TRUE(shown(1, "Image_Desc3")) << "claimed";
    EXPECT_FALSE(shown(1, "Image_Desc1")) << "not \"签到领取\"";
    EXPECT_TRUE(shown(2, "Image_Desc1"));
    EXPECT_FALSE(shown(2, "Image_Desc3"));
    EXPECT_TRUE(d.ShowsText(engine::Localization::Get().Text("signin.cell.claimed")));
    // Day 2 pays energy.
    auto* icon = d.FindObject(std::string(SignIn) + "/Panel/Days/Day2/Image_Icon")
                     ->GetComponent<engine::Image>();
    EXPECT_EQ(icon->sprite,
              engine::Engine::Current().Service<engine::TextSystem>().Emoji("⚡", 128));
}

TEST(Settings, EnglishSwitchesTheVisibleTextsAtOnceAndIsKept) {
    testsupport::TempFolder saves;
    {
        BoardGame game(saves.path());
        auto& d = game.driver();
        game.Tap(0, 0);  // an item on the board: its name shows in the status bar
        d.StepSeconds(0.3);
        const std::string zhName = engine::Localization::Get().Text("item.seedbag.1.name");
        EXPECT_TRUE(d.ShowsText(zhName));
        ASSERT_TRUE(d.TapObject("UI Root/Hall/GameButtons/BtnBack"));
        d.StepSeconds(1.5);
        game.CloseSignIn();  // offered again on the way back to the hall
        ASSERT_TRUE(d.TapObject("UI Root/Hall/HallButtons/BtnSettings"));
        d.StepSeconds(0.4);
        EXPECT_TRUE(d.ShowsText("设置"));
        ASSERT_TRUE(d.TapObject("Popup Root/HallPopups/HallSettings/Panel/BtnEnglish/Face"));
        d.Step(2);
        EXPECT_TRUE(d.ShowsText("Settings"));     // the open popup
        EXPECT_TRUE(d.ShowsText("Merge"));        // the hall
        EXPECT_TRUE(d.ShowsText("Living room"));  // the map's room title
        EXPECT_FALSE(d.ShowsText("客厅"));
        EXPECT_FALSE(d.ShowsText("设置"));
        EXPECT_FALSE(d.ShowsText(zhName));
        EXPECT_EQ(DB::settingsDbo().language, "en");
        // The sound switch mutes the sound effects and says so.
        ASSERT_TRUE(d.TapObject("Popup Root/HallPopups/HallSettings/Panel/BtnSound/Face"));
        d.Step(1);
        EXPECT_TRUE(d.engine().Service<engine::SoundManager>().muted());
        EXPECT_TRUE(d.ShowsText("Off"));
        ASSERT_TRUE(d.TapObject("Popup Root/HallPopups/HallSettings/Panel/BtnSound/Face"));
        EXPECT_FALSE(d.engine().Service<engine::SoundManager>().muted());
        EXPECT_TRUE(DB::settingsDbo().soundOn);
    }
    BoardGame game(saves.path());  // the choice is kept
    EXPECT_EQ(engine::Localization::Get().language(), engine::Language::English);
    game.Tap(0, 0);
    game.Wait(0.3);
    EXPECT_TRUE(game.driver().ShowsText(engine::Localization::Get().Text("item.seedbag.1.name")));
    engine::Localization::Get().SetLanguage(engine::Language::Chinese);
}

}  // namespace

namespace {

// The texts a script's "state" line says are on screen after `wait`.
std::string ScreenTexts(const testsupport::TempFolder& saves, bool langGiven,
                        const char* wait = "3") {
    App::Options options = scripttest::Headless(saves.path());
    options.lang = "zh";
    options.langGiven = langGiven;
    std::ostringstream out;
    {
        App::Session session(options, out);
        auto commands = App::ScriptCommands::Default();
        session.Run(App::ParseScript("wait " + std::string(wait) + "\nstate\n", "s.txt", commands),
                    commands);
    }
    return out.str();
}

TEST(Settings, LangOnTheCommandLineWinsForThatRunOnly) {
    testsupport::TempFolder saves;
    ScreenTexts(saves, true);  // a played game, then English chosen in its settings
    engine::Json save = engine::Json::parse(saves.Read("save.json"));
    save["settingsDbo"] = {{"language", "en"}, {"soundOn", true}};
    saves.Write("save.json", save.dump());
    EXPECT_NE(ScreenTexts(saves, true).find("去合成"), std::string::npos);  // --lang zh
    const std::string saved = ScreenTexts(saves, false);                    // the saved choice
    EXPECT_NE(saved.find("Merge"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("去合成"), std::string::npos);
    // From the first screen on: the title before the save is opened is in English too.
    const std::string title = ScreenTexts(saves, false, "0.1");
    EXPECT_NE(title.find("Merge Rooms"), std::string::npos) << title;
    EXPECT_EQ(title.find("合成小屋"), std::string::npos) << title;
}

}  // namespace
