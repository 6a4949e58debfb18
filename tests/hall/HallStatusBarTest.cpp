// The status bar on the real main scene: its counters follow the player record and the
// payments of the board, fly-ins land on its counters, the energy countdown runs on the game
// clock (every second, kept through a spend, ended at the cap, paying the time away), and the
// experience fill and the level-up bounce follow the experience.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "board/BoardGame.h"
#include "config/GameExpConfig.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "engine/Engine.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/board/GameContext.h"
#include "global/Context.h"
#include "hall/HallStatusBar.h"
#include "support/TempFolder.h"
#include "support/TunedAssets.h"

namespace {

using boardtest::BoardGame;
using Game::Logics::Database::DB;
using Game::Logics::Global::Context;
using Game::Logics::Hall::HallStatusBar;

constexpr const char* Bar = "UI Root/Hall/BasicUi/StatusBar/";

struct StatusBar : ::testing::Test {
    // The bar's rules are shown with a bar of 100, a point every 5 minutes, and levels 1 and 2
    // needing 10 and 20.
    testsupport::TunedAssets content{testsupport::EnergyOf100Every300s(),
                                     {"config/GameExpConfig.json", [](engine::Json& j) {
                                          j["expConfigs"][0]["exp"] = 10;
                                          j["expConfigs"][1]["exp"] = 20;
                                      }}};
    testsupport::TempFolder saves;
    std::unique_ptr<BoardGame> game;
    engine::testkit::Driver* d = nullptr;

    void Boot(BoardGame::View view) {
        game = std::make_unique<BoardGame>(saves.path(), engine::testkit::DriverOptions{}, view);
        d = &game->driver();
    }
    engine::GameObject& At(const std::string& path) {
        engine::GameObject* o = d->FindObject(Bar + path);
        if (!o) throw std::runtime_error("no " + path);
        return *o;
    }
    std::string Text(const std::string& path) {
        return At(path).GetComponent<engine::Text>()->text;
    }
    // The countdown's text, or "" while it is hidden.
    std::string Countdown() {
        engine::GameObject& pill = At("Energy/EnergyTime");
        return pill.activeSelf() ? Text("Energy/EnergyTime/Text_EnergyTime") : "";
    }
    float Fill() { return At("Level/ExpProgress").GetComponent<engine::Image>()->fillAmount(); }
    HallStatusBar& Logic() {
        return *d->FindObject("UI Root/Hall/BasicUi/StatusBar")->GetComponent<HallStatusBar>();
    }
    // Selects the cell, lets it settle, then taps it again (a spawner makes something).
    void Use(int col, int row) {
        game->Tap(col, row);
        game->Wait(0.2);
        game->Tap(col, row);
    }
    // Steps until the countdown shows something else than `now`; returns what it shows.
    std::string NextCountdown() {
        const std::string now = Countdown();
        d->StepUntil([&] { return Countdown() != now; }, 1.5);
        return Countdown();
    }
};

TEST_F(StatusBar, CountersFollowTheRecordAndABoardPaymentFliesToTheGoldCounter) {
    Boot(BoardGame::View::Board);
    auto& player = DB::player();
    EXPECT_EQ(Text("Gold/Text_Gold"), std::to_string(player.gold));
    EXPECT_EQ(Text("Diamond/Text_Diamond"), std::to_string(player.diamond));
    EXPECT_EQ(Text("Energy/Text_Energy"), std::to_string(player.energy));
    EXPECT_EQ(Text("Level/IconBg/Text_Level"), std::to_string(player.level));

    struct Case {
        const char* text;
        std::function<void()> change;
        std::function<int()> value;
    } cases[] = {
        {"Gold/Text_Gold", [&] { player.ChangeGold(250, true); }, [&] { return player.gold; }},
        {"Diamond/Text_Diamond", [&] { player.ChangeDiamond(-3, true); },
         [&] { return player.diamond; }},
        {"Energy/Text_Energy", [&] { player.ChangeEnergy(-7, true, false, false); },
         [&] { return player.energy; }},
        {"Level/IconBg/Text_Level", [&] { player.ChangeLevel(true); },
         [&] { return player.level; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string before = Text(c.text);
        c.change();
        EXPECT_NE(Text(c.text), before);
        EXPECT_EQ(Text(c.text), std::to_string(c.value()));
    }

    // The fly-ins aim at the real counters, up in the bar on screen.
    const engine::Vec3 gold = Context::statusBar()->GoldBarPos();
    const engine::Vec3 text = At("Gold/Text_Gold").WorldPosition();
    EXPECT_EQ(gold.x, text.x);
    EXPECT_EQ(gold.y, text.y);
    auto& ui = engine::Engine::Current().Service<engine::UiSystem>();
    for (const char* counter :
         {"Energy/Text_Energy", "Diamond/Text_Diamond", "Level/ExpProgress"}) {
        engine::RectF r = ui.CanvasRectOf(At(counter));
        EXPECT_LT(r.center().y, 80) << counter;
    }

    // A gold coin on the board: selected, tapped, it flies up and pays on arrival.
    ASSERT_EQ(game->Cell(1, 3), "Gold:1");
    const int paid = game->Item(1, 3)->GetCurrentData()->gold;
    ASSERT_GT(paid, 0);
    const int before = player.gold;
    Use(1, 3);
    game->Wait(0.3);
    EXPECT_EQ(Text("Gold/Text_Gold"), std::to_string(before));
    game->Wait(0.3);
    EXPECT_EQ(player.gold, before + paid);
    EXPECT_EQ(Text("Gold/Text_Gold"), std::to_string(before + paid));
}

TEST_F(StatusBar, TheEnergyCountdownRunsOnTheClockGoesOnThroughASpendAndEndsAtTheCap) {
    Boot(BoardGame::View::Board);
    auto& player = DB::player();
    ASSERT_EQ(player.energy, 100);  // full: no countdown
    EXPECT_EQ(Countdown(), "");

    Use(0, 0);  // the seed bag makes a flower for 1 energy
    ASSERT_EQ(player.energy, 99);
    EXPECT_EQ(Countdown(), "05:00");  // at once
    EXPECT_EQ(Text("Energy/Text_Energy"), "99");
    EXPECT_EQ(NextCountdown(), "04:59");
    EXPECT_EQ(NextCountdown(), "04:58");
    game->driver().MoveClock(292);
    EXPECT_EQ(NextCountdown(), "00:05");

    game->Tap(0, 0);  // a spend below the cap keeps the period that runs: no point is lost
    ASSERT_EQ(player.energy, 98);
    EXPECT_EQ(Countdown(), "00:05");
    EXPECT_EQ(DB::Settings().Find("KeyPlayerDBO")->at("energyRestoreTime"),
              player.energyRestoreTime);  // the running period is what is stored

    // Its end restores a point and starts the next period below the cap...
    game->driver().MoveClock(3);
    EXPECT_EQ(NextCountdown(), "00:01");
    EXPECT_EQ(NextCountdown(), "05:00");
    EXPECT_EQ(player.energy, 99);
    // ... and at the cap shows 00:00 for a moment, then nothing.
    game->driver().MoveClock(298);
    EXPECT_EQ(NextCountdown(), "00:01");
    EXPECT_EQ(NextCountdown(), "00:00");
    EXPECT_EQ(player.energy, 100);
    EXPECT_EQ(Text("Energy/Text_Energy"), "100");
    EXPECT_EQ(player.energyRestoreTime, 0);
    EXPECT_EQ(NextCountdown(), "");
    game->Wait(3);
    EXPECT_EQ(player.energy, 100);
}

TEST_F(StatusBar, TimeAwayPaysEveryWholePeriodAndTheCountdownGoesOnWithTheRest) {
    Boot(BoardGame::View::Board);
    auto& player = DB::player();
    struct Case {
        const char* name;
        std::function<void(engine::testkit::Driver&)> away;  // 700 s: two periods and 100 s
    };
    const Case cases[] = {
        {"in the background", [](engine::testkit::Driver& d) { d.Background(700); }},
        {"the clock moved on", [](engine::testkit::Driver& d) { d.MoveClock(700); }},
        {"a stalled frame", [](engine::testkit::Driver& d) { d.StepFrame(700); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.ChangeEnergy(100 - player.energy, true, false, false);
        for (int spend = 0; spend < 3; ++spend)  // as a spawner spends
            player.ChangeEnergy(-1, true, false, false);
        ASSERT_EQ(player.energy, 97);
        ASSERT_EQ(Countdown(), "05:00");
        c.away(*d);
        game->Wait(1.1);
        EXPECT_EQ(player.energy, 99);
        const std::string left = Countdown();  // 200 s of the third period, a tick later
        EXPECT_TRUE(left == "03:20" || left == "03:19") << left;
        EXPECT_EQ(DB::Settings().Find("KeyPlayerDBO")->at("energy"), 99);
        // The cap ends it: nothing more, and no period runs.
        game->driver().MoveClock(600);
        game->Wait(1.1);
        EXPECT_EQ(player.energy, 100);
        EXPECT_EQ(player.energyRestoreTime, 0);
        game->Wait(1.1);
        EXPECT_EQ(Countdown(), "");
    }
}

TEST_F(StatusBar, TheExperienceFillsTheBarAndAClaimableLevelUpBouncesTheRewardIcon) {
    Boot(BoardGame::View::Hall);
    auto& player = DB::player();
    ASSERT_EQ(player.level, 1);
    ASSERT_EQ(player.exp, 0);  // of 10 for level 1
    engine::GameObject& icon = At("Level/Reward/Icon");
    EXPECT_EQ(Fill(), 0);
    EXPECT_FALSE(Logic().rewardBouncing());

    player.ChangeExp(4, true);
    EXPECT_FLOAT_EQ(Fill(), 0.4f);
    EXPECT_FALSE(Logic().rewardBouncing());

    player.ChangeExp(6, true);  // 10 of 10: the level-up can be claimed
    EXPECT_EQ(Fill(), 1);
    EXPECT_TRUE(Logic().rewardBouncing());
    d->StepSeconds(HallStatusBar::RewardBounceSeconds + 1.0 / 60);
    EXPECT_NEAR(icon.transform.localPosition.y, HallStatusBar::RewardRise, 1.5);
    EXPECT_NEAR(icon.transform.localScale.x, 0.8f, 0.02f);
    EXPECT_NEAR(icon.transform.localScale.y, 1.2f, 0.02f);
    d->StepSeconds(0.25);  // on its way back down
    EXPECT_LT(icon.transform.localPosition.y, HallStatusBar::RewardRise - 5);
    player.ChangeExp(3, true);  // more experience does not restart the bounce
    EXPECT_TRUE(Logic().rewardBouncing());
    EXPECT_EQ(Fill(), 1);

    // Claimed: the next level, the rest of the experience; the icon stops in its place.
    player.ChangeLevel(true);
    player.ChangeExp(-10, true);
    EXPECT_EQ(Text("Level/IconBg/Text_Level"), "2");
    EXPECT_FLOAT_EQ(Fill(), 3.0f / 20);  // level 2 needs 20
    EXPECT_FALSE(Logic().rewardBouncing());
    EXPECT_EQ(icon.transform.localPosition.y, 0);
    EXPECT_EQ(icon.transform.localScale.x, 1);
    EXPECT_EQ(icon.transform.localScale.y, 1);
    d->StepSeconds(0.6);
    EXPECT_EQ(icon.transform.localPosition.y, 0);
}

// A save at the top level with experience to spare: the bar reads full with "MAX" (in both
// languages), the gift is put away and never bounces, and the level popup offers no level-up.
TEST_F(StatusBar, AtTheTopLevelTheBarReadsMaxAndTheGiftInvitesNoTap) {
    Boot(BoardGame::View::Hall);
    const int top = static_cast<int>(
        Game::Logics::Gameplay::GameContext::Instance()->expConfig->expConfigs.size());
    // The record of a player at the top level with experience to spare, written and loaded.
    DB::player().level = top;
    DB::player().exp = 5000;
    DB::player().Save();
    game->Wait(1.5);
    game.reset();
    Boot(BoardGame::View::Hall);
    ASSERT_EQ(DB::player().level, top);
    EXPECT_EQ(Fill(), 1);
    engine::GameObject& max = At("Level/Text_ExpMax");
    EXPECT_TRUE(max.activeInHierarchy());
    EXPECT_EQ(Text("Level/Text_ExpMax"), "满级");
    EXPECT_TRUE(d->ShowsText("满级"));
    EXPECT_FALSE(At("Level/Reward/Icon").activeInHierarchy());
    EXPECT_FALSE(Logic().rewardBouncing());
    DB::player().ChangeExp(10, true);  // more experience changes nothing
    d->StepSeconds(HallStatusBar::RewardBounceSeconds);
    EXPECT_FALSE(Logic().rewardBouncing());
    EXPECT_EQ(At("Level/Reward/Icon").transform.localPosition.y, 0);

    // The level popup says so and its button raises nothing.
    game->CloseSignIn();
    ASSERT_TRUE(d->TapObject(std::string(Bar) + "Level"));
    game->Wait(0.6);
    EXPECT_TRUE(d->ShowsText("已达到最高等级"));
    d->TapObject("Popup Root/HallPopups/HallPlayerLevelDetail/Panel/BtnLevelUp/Face");
    game->Wait(0.6);
    EXPECT_EQ(DB::player().level, top);
    ASSERT_TRUE(d->TapObject("Popup Root/HallPopups/HallPlayerLevelDetail/Panel/BtnClose"));
    game->Wait(0.6);

    // In English the bar reads "MAX".
    ASSERT_TRUE(d->TapObject("UI Root/Hall/HallButtons/BtnSettings"));
    game->Wait(0.6);
    ASSERT_TRUE(d->TapObject("Popup Root/HallPopups/HallSettings/Panel/BtnEnglish/Face"));
    game->Wait(0.2);
    EXPECT_EQ(Text("Level/Text_ExpMax"), "MAX");
}

}  // namespace
