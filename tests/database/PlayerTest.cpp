// The player's change operations and the reward dispatcher: caps, floors, events.
#include <gtest/gtest.h>

#include "database/DB.h"
#include "database/GameBagDbo.h"
#include "database/PlayerDbo.h"
#include "database/bag/GameItemQueueDbo.h"
#include "engine/save/SaveStore.h"
#include "kit/event/GameEvent.h"
#include "tests/database/Session.h"

using namespace dbtest;
using Game::Logics::Database::GameBagDbo;
using Game::Logics::Database::PlayerDbo;
using namespace Game::Logics::Gameplay;

namespace {

// Each test runs against its own folder, engine and database. The order of the members matters:
// run needs dir to exist, and p binds to the player record that run's DB::Init has made ready.
// They go away in reverse, so the run ends before its folder does. Passing a tune makes Session
// load a separate catalogue, so the cap of 100 does not reach tests that use the shared one.
struct PlayerOps : ::testing::Test {
    testsupport::TempFolder dir;
    Session run{dir, Local(2026, 7, 1), [](GameCatalogue& c) { c.generalConfig.maxEnergy = 100; }};
    PlayerDbo& p = DB::player();
    // Start-up may already have sent events; the counts below must begin at zero.
    void SetUp() override { run.ClearSent(); }
};

}  // namespace

TEST_F(PlayerOps, EnergyFloorsAtZeroAndCapsOnlyWhenAsked) {
    struct Case {
        int start, val;
        bool checkLimit;
        int expected;
        bool restoreCleared;
    };
    // With the cap at 100: 3 - 5 stops at 0, 90 + 30 gives 100 when the limit is checked and 120
    // when it is not, and 50 + 10 stays at 60. The restore time is cleared in the two cases that
    // end at or above 100 and kept in the two that end below it.
    for (Case c : {Case{3, -5, false, 0, false}, Case{90, 30, true, 100, true},
                   Case{90, 30, false, 120, true}, Case{50, 10, true, 60, false}}) {
        p.energy = c.start;
        // Any nonzero time will do: it lets a cleared timer be told from a kept one.
        p.energyRestoreTime = 12345;
        p.ChangeEnergy(c.val, true, c.checkLimit, false);
        EXPECT_EQ(p.energy, c.expected) << c.start << " + " << c.val;
        EXPECT_EQ(p.energyRestoreTime == 0, c.restoreCleared);
    }
    EXPECT_EQ(run.Sent(GameEvent::HallEnergyChanged), 4);
}

TEST_F(PlayerOps, EachChangeAnnouncesItselfWhenAsked) {
    p.ChangeGold(0, true);  // no gain, still announced
    p.ChangeDiamond(-3, true);
    p.ChangeExp(7, true);
    p.ChangeLevel(true);
    // The silent calls still change the values: gold goes 100 + 0 + 5 = 105, and the level counts
    // both ChangeLevel calls while one event is sent.
    p.ChangeGold(5, false);
    p.ChangeLevel(false);
    EXPECT_EQ(run.Sent(GameEvent::HallGoldChanged), 1);
    EXPECT_EQ(run.Sent(GameEvent::HallDiamondChanged), 1);
    EXPECT_EQ(run.Sent(GameEvent::HallExpChanged), 1);
    EXPECT_EQ(run.Sent(GameEvent::HallLevelChanged), 1);
    EXPECT_EQ(p.gold, 105);
    EXPECT_EQ(p.diamond, 7);  // not clamped: callers check the balance first
    EXPECT_EQ(p.exp, 7);
    EXPECT_EQ(p.level, 3);  // experience alone never levels up
}

TEST_F(PlayerOps, ValuesStopAtTheEndsOfTheirRange) {
    // One below the maximum, so adding 10 in plain int arithmetic would overflow, which is
    // undefined behaviour in C++.
    p.gold = std::numeric_limits<int>::max() - 1;
    p.ChangeGold(10, false);
    EXPECT_EQ(p.gold, std::numeric_limits<int>::max());
}

TEST_F(PlayerOps, CurrencyRewardsPayWithoutTheEnergyCap) {
    auto& cat = *GameContext::Instance()->catalogue;
    p.energy = 90;
    GameReward energy{RewardType::Prop, cat.FindProp(PropType::Energy), nullptr, 1, 30};
    DB::bagDbo().AddProp(energy);
    EXPECT_EQ(p.energy, 120);
    EXPECT_EQ(run.Sent(GameEvent::HallEnergyChanged), 1);

    // Lowering the mark first makes the later IsDirty check prove that AddProp itself saved the
    // player. Find then reads the stored record rather than the live object.
    DB::MarkClean();
    DB::bagDbo().AddProp(*cat.FindProp(PropType::Gold), 25);
    EXPECT_EQ(p.gold, 125);
    EXPECT_TRUE(DB::IsDirty());  // the player record was saved
    EXPECT_EQ(DB::Settings().Find(PlayerDbo::Key)->at("gold"), 125);
}

TEST_F(PlayerOps, ItemRewardsGoToTheQueueNotToTheCurrencies) {
    auto& cat = *GameContext::Instance()->catalogue;
    // The 2 is the item's level and becomes the level of the queue entry; the 5 does not multiply
    // entries, so one reward gives one entry.
    GameReward box{RewardType::Item, nullptr, cat.FindTemplate("EnergyBox"), 2, 5};
    int gold = p.gold;
    DB::bagDbo().AddProp(box);
    ASSERT_EQ(DB::itemQueueDbo().itemConfigs.size(), 1u);
    EXPECT_EQ(DB::itemQueueDbo().itemConfigs[0].typeOrId, box.item->configId);
    EXPECT_EQ(DB::itemQueueDbo().itemConfigs[0].level, 2);
    EXPECT_EQ(p.gold, gold);

    // A reward whose item is missing is reported, never lost without a word.
    DB::bagDbo().AddProp(GameReward{RewardType::Item, nullptr, nullptr, 1, 1});
    EXPECT_TRUE(run.driver().Logged("an item reward without its item's chain was not given"));
    EXPECT_EQ(DB::itemQueueDbo().itemConfigs.size(), 1u);
}
