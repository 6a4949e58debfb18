// A spawner's taps: when it cools down, what a cooldown and a speed-up give back, and the taps
// that come back over time against a given clock.
#include <gtest/gtest.h>

#include "gameplay/board/model/Taps.h"

namespace Game::Logics::Gameplay::Model {
namespace {

// Each test runs a table of cases through functions that take a TapRule. CoolsDown and the two
// UsedAfter functions work on counts alone, while Recover also takes a start time and the current
// time and returns the new pair. Both times are arguments, so the cases are offsets from T0 and
// nothing waits.
constexpr std::int64_t T0 = 1'700'000'000;

TEST(Taps, ASpawnerCoolsDownOnlyWhenItsTapsAreUsedUp) {
    struct Case {
        TapRule rule;
        int used;
        bool cools;
    } cases[] = {
        {{3, 1, 60}, 2, false}, {{3, 1, 60}, 3, true}, {{3, 1, 60}, 4, true},
        {{6, 6, 60}, 5, false}, {{6, 6, 60}, 6, true}, {{3, 0, 60}, 3, false},  // nothing back
    };
    for (const Case& c : cases)
        EXPECT_EQ(CoolsDown(c.rule, c.used), c.cools) << c.rule.spawnCount << "/" << c.used;
}

TEST(Taps, ACooldownGivesMinBasicCountAndAnAdHalfOfThemRoundedUp) {
    struct Case {
        TapRule rule;
        int leftAfterCooldown, leftAfterAd;
    } cases[] = {
        {{6, 5, 60}, 5, 3},
        {{6, 4, 60}, 4, 2},
        {{3, 1, 60}, 1, 1},
    };
    for (const Case& c : cases) {
        // Both functions return taps used, not taps left, hence the subtraction. For {6, 5, 60}
        // the cooldown must return 1 used, leaving 5, and the ad 3 used, leaving 3, which is half
        // of 5 rounded up.
        EXPECT_EQ(c.rule.spawnCount - UsedAfterCooldown(c.rule), c.leftAfterCooldown);
        EXPECT_EQ(c.rule.spawnCount - UsedAfterAdSpeedUp(c.rule), c.leftAfterAd);
    }
}

TEST(Taps, TapsComeBackOnePerPeriodAndAPartPeriodIsDropped) {
    const TapRule rule{3, 1, 100};
    struct Case {
        const char* name;
        TapRule rule;
        int used;
        std::int64_t since, now;
        // A since of 0 means no recovery is running, which is why T0 is not 0. After 150 s of a
        // 100 s period one tap is back and since moves to now, not to T0 + 100, so the next tap
        // needs a full period again.
        Recovery after;
    } cases[] = {
        {"not a whole period yet", rule, 2, T0, T0 + 99, {2, T0}},
        {"one period", rule, 2, T0, T0 + 100, {1, T0 + 100}},
        {"one and a half: the half is dropped", rule, 2, T0, T0 + 150, {1, T0 + 150}},
        {"full again: recovery stops", rule, 2, T0, T0 + 200, {0, 0}},
        {"never more than were used", rule, 1, T0, T0 + 900, {0, 0}},
        {"not running", rule, 2, 0, T0, {2, 0}},
        {"nothing used", rule, 0, T0, T0 + 500, {0, T0}},
        {"the clock set back", rule, 2, T0, T0 - 300, {2, T0}},
        {"no restore time: all at once", {3, 1, 0}, 2, T0, T0, {0, 0}},
    };
    for (const Case& c : cases) {
        Recovery r = Recover(c.rule, c.used, c.since, c.now);
        EXPECT_EQ(r.used, c.after.used) << c.name;
        EXPECT_EQ(r.since, c.after.since) << c.name;
    }
}

}  // namespace
}  // namespace Game::Logics::Gameplay::Model
