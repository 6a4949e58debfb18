// The hand-in as the player chooses it on the real main scene: "完成" hands the quest in and
// pays at once with no ad; "双倍奖励" beside it plays a rewarded ad and, once watched, hands
// in with the currency rewards paid twice (an item reward once); a skipped or failed ad hands in
// nothing and says so. A quest that does not offer the ad, or is not met, shows no ad button.
#include <gtest/gtest.h>

#include "config/quest/GameQuestConfig.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "database/bag/GameItemQueueDbo.h"
#include "database/quest/GameQuestDbo.h"
#include "gameplay/board/GameContext.h"
#include "map/MapGame.h"
#include "sdk/PlatformSettings.h"
#include "sdk/testads/TestAdOverlay.h"
#include "support/TempFolder.h"

using namespace maptest;
using Game::Logics::Database::DB;
using Game::Logics::Gameplay::GameContext;
using Game::Logics::Gameplay::PropType;
using Game::Logics::Gameplay::RewardType;

namespace {

constexpr const char* MainButton = "Popup Root/QuestDetail/Panel/Button/Face";
constexpr const char* AdButton = "Popup Root/QuestDetail/Panel/BtnAd/Face";
constexpr const char* Overlay = Game::Logics::SDK::TestAdOverlay::ObjectName;

struct Wallet {
    int gold = 0, exp = 0, diamond = 0, energy = 0;
    std::size_t queued = 0;
    bool operator==(const Wallet&) const = default;
};

Wallet Now() {
    return {DB::player().gold, DB::player().exp, DB::player().diamond, DB::player().energy,
            DB::itemQueueDbo().itemConfigs.size()};
}

// `before` plus the quest's rewards, its currencies `times` over and its items once.
Wallet Paid(Wallet before, const std::string& questId, int times) {
    const auto* quest = GameContext::Instance()->questCategory->FindQuest(questId);
    for (const auto& reward : quest->rewards) {
        if (reward.rewardType == RewardType::Item) {
            ++before.queued;
            continue;
        }
        int n = reward.rewardNum * times;
        switch (reward.prop->type) {
            case PropType::Gold:
                before.gold += n;
                break;
            case PropType::Exp:
                before.exp += n;
                break;
            case PropType::Diamond:
                before.diamond += n;
                break;
            case PropType::Energy:
                before.energy += n;
                break;
        }
    }
    return before;
}

bool Shown(MapGame& game, const char* path) {
    engine::GameObject* o = game.driver().FindObject(path);
    return o && o->activeInHierarchy();
}

}  // namespace

struct HandInChoice : ::testing::Test {
    testsupport::TempFolder dir;
    std::unique_ptr<MapGame> game = std::make_unique<MapGame>(dir.path());

    bool Completed(const std::string& id) { return DB::questDbo().IsCompleted(id); }

    // The sofa quest is met on the map: the corner swept, two wrenches on the board. It pays
    // gold, experience and an item.
    std::string ReadySofa() {
        game->PlaceWanted(Q("sweep"));
        game->ShowMap();
        game->TapQuest(Q("sweep"));
        game->PressDetailButton();
        game->game().Wait(3);
        game->PlaceWanted(Q("fix_sofa"));
        game->ShowMap();
        game->TapQuest(Q("fix_sofa"));
        return Q("fix_sofa");
    }
};

TEST_F(HandInChoice, ThePlainButtonHandsInAtOnceWithNoAd) {
    game->PlaceWanted(Q("sweep"));
    game->ShowMap();
    Wallet before = Now();
    game->TapQuest(Q("sweep"));
    EXPECT_TRUE(Shown(*game, AdButton));  // offered beside it, never played unasked
    EXPECT_TRUE(game->driver().ShowsText("双倍奖励"));
    game->PressDetailButton();
    for (int i = 0; i < 30; ++i) {
        game->game().Wait(0.1);
        ASSERT_FALSE(game->driver().FindObject(Overlay)) << "an ad played after the plain hand-in";
    }
    EXPECT_TRUE(Completed(Q("sweep")));
    EXPECT_EQ(Now(), Paid(before, Q("sweep"), 1));
    EXPECT_TRUE(game->driver().Logged("Event_CompleteQuest_Ad] Name=Q_LivingRoom_Sweep"));
    EXPECT_FALSE(game->driver().Logged("Event_InBoard_Ad"));
}

TEST_F(HandInChoice, TheAdButtonPaysTheCurrenciesTwiceOnceWatchedAndNothingWhenSkippedOrFailed) {
    enum class Ad { Watched, Skipped, Failed };
    struct Case {
        const char* name;
        Ad ad;
        const char* tip;  // what the player is told when the ad paid nothing
    } cases[] = {
        {"watched", Ad::Watched, nullptr},
        {"skipped", Ad::Skipped, "未获得奖励"},
        {"failed", Ad::Failed, "广告播放失败"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempFolder caseDir;
        game.reset();  // one game at a time
        game = std::make_unique<MapGame>(caseDir.path());
        // The settings are the game's (its engine's): a new game starts from the shipped ones.
        auto& settings = Game::Logics::SDK::PlatformSettings::Instance();
        const std::string sofa = ReadySofa();
        Wallet before = Now();
        settings.testAdMode = c.ad == Ad::Failed ? Game::Logics::SDK::TestAdMode::Error
                                                 : Game::Logics::SDK::TestAdMode::Fill;
        ASSERT_TRUE(game->driver().TapObject(AdButton));
        game->game().Settle();
        EXPECT_FALSE(Completed(sofa));  // nothing is handed in while the ad plays
        if (c.ad == Ad::Watched) {
            ASSERT_TRUE(game->game().WatchAd());
        } else if (c.ad == Ad::Skipped) {
            game->game().Wait(1);
            ASSERT_TRUE(game->driver().TapObject(std::string(Overlay) + "/Skip"));
            game->game().Settle();
        }
        game->game().Wait(0.3);
        settings.testAdMode = Game::Logics::SDK::TestAdMode::Fill;
        if (c.tip) {
            EXPECT_TRUE(game->driver().ShowsText(c.tip));
        }
        game->game().Wait(3);
        const bool watched = c.ad == Ad::Watched;
        EXPECT_EQ(Completed(sofa), watched);
        EXPECT_EQ(Now(), watched ? Paid(before, sofa, 2) : before);
        EXPECT_EQ(game->driver().Logged("Event_InBoard_Ad"), watched);
        if (watched) continue;
        // The popup stays with both choices, and the plain hand-in still pays once.
        EXPECT_TRUE(Shown(*game, AdButton));
        game->PressDetailButton();
        game->game().Wait(3);
        EXPECT_TRUE(Completed(sofa));
        EXPECT_EQ(Now(), Paid(before, sofa, 1));
    }
    game.reset();  // before the last case's folder goes
}

TEST_F(HandInChoice, OnlyAMetQuestThatOffersItShowsTheAdButton) {
    // The plant quest does not offer the ad; the sweep quest does but is not met yet.
    game->game().Drag(2, 0, 3, 0);
    game->ShowMap();
    game->TapQuest(Q("water_plant"));
    EXPECT_TRUE(game->driver().ShowsText("完成"));
    EXPECT_FALSE(Shown(*game, AdButton));
    ASSERT_TRUE(game->driver().TapObject("Popup Root/QuestDetail/Panel/Close"));
    game->game().Wait(0.6);
    game->TapQuest(Q("sweep"));
    EXPECT_TRUE(game->driver().ShowsText("现在开始"));
    EXPECT_FALSE(Shown(*game, AdButton));
}
