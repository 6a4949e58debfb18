// A chest's opening against an injected clock: it runs on while the game is closed, a clock
// set back does not give it time, and it ends exactly when its time is up.
#include <gtest/gtest.h>

#include "gameplay/board/model/Countdown.h"

namespace Game::Logics::Gameplay::Model {
namespace {

constexpr std::int64_t T0 = 1'700'000'000;
constexpr float OpenTime = 600;

TEST(ChestTiming, AChestOpensOnceAndIsReadyWhenItsTimeIsUp) {
    Chest chest;
    EXPECT_FALSE(chest.Open(T0, true));  // a fogged chest stays closed
    EXPECT_FALSE(chest.isOpen);
    ASSERT_TRUE(chest.Open(T0, false));
    EXPECT_FALSE(chest.Open(T0 + 5, false));  // already opening: the stamp stays
    EXPECT_EQ(chest.opening.start, T0);
    struct Step {
        std::int64_t at;
        float left;
        bool finishes;
    } steps[] = {
        {T0, 600, false},
        {T0 + 1, 599, false},
        {T0 + 599, 1, false},
        {T0 + 600, 0, true},
    };
    for (const Step& s : steps) {
        EXPECT_FLOAT_EQ(chest.Left(s.at, OpenTime), s.left) << s.at - T0;
        Chest copy = chest;
        EXPECT_EQ(copy.Finish(s.at, OpenTime), s.finishes) << s.at - T0;
    }
    ASSERT_TRUE(chest.Finish(T0 + 700, OpenTime));
    EXPECT_TRUE(chest.isReady);
    EXPECT_FALSE(chest.opening.Running());  // a later cooldown starts its own stamp
    EXPECT_FLOAT_EQ(chest.Left(T0 + 700, OpenTime), 0);
    EXPECT_FALSE(chest.Finish(T0 + 800, OpenTime));  // once
}

TEST(ChestTiming, ACountdownResumesFromItsStampAndIgnoresAClockSetBack) {
    struct Case {
        std::int64_t start, now;
        float elapsed;
    } cases[] = {
        {0, T0, 0},           // not running: starts now
        {T0 - 200, T0, 200},  // the time the game was closed counts
        {T0 + 50, T0, 0},     // stamped ahead of now (the clock set back)
        {T0 - 900, T0, 900},  // past its length: done at once
    };
    for (const Case& c : cases) {
        Countdown cd{c.start};
        EXPECT_FLOAT_EQ(cd.StartOrResume(c.now), c.elapsed) << c.start - T0;
        EXPECT_EQ(cd.start, c.start > 0 ? c.start : c.now);
    }
    Countdown done{T0 - 900};
    EXPECT_TRUE(done.Done(T0, OpenTime));
    EXPECT_FALSE(Countdown{}.Done(T0, OpenTime));
}

}  // namespace
}  // namespace Game::Logics::Gameplay::Model
