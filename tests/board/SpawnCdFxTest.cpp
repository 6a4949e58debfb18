// The countdown ring: it fills with the countdown and shows the time left, completes once at
// the end (at once when already expired), counts the time spent in the background and follows
// a jump of the device clock.
#include <gtest/gtest.h>

#include <filesystem>

#include "board/BoardGame.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/board/GameSpawnCdFx.h"
#include "support/TempFolder.h"

using namespace boardtest;
using Game::Logics::Gameplay::GameSpawnCdFx;

namespace {

struct Ring : ::testing::Test {
    testsupport::TempFolder saves;
    BoardGame game{saves.path()};
    GameSpawnCdFx& ring = GameSpawnCdFx::Create(game.Item(2, 0)->gameObject());  // a Flower
    int completed = 0;
    void SetUp() override {
        ring.onCompleted = [this] { ++completed; };
    }
    std::string Text() { return ring._text->text; }
};

TEST_F(Ring, FillsWithTheCountdownShowsTheTimeLeftAndCompletesOnce) {
    EXPECT_FALSE(ring.running());
    ring.Init(40, 100);
    EXPECT_TRUE(ring.running());
    EXPECT_EQ(Text(), "01:00");
    game.Wait(30);
    EXPECT_NEAR(ring.currentTime, 70, 0.1);
    EXPECT_NEAR(ring._fill->fillAmount(), 0.7, 0.01);
    EXPECT_EQ(Text(), "00:30");
    // The "Fill" track stands frozen at the countdown's point of the animation.
    auto track = ring._skeletonGraphic->GetCurrent(0);
    ASSERT_TRUE(track);
    EXPECT_EQ(track->name, GameSpawnCdFx::AnimCountdown);
    EXPECT_EQ(track->timeScale, 0);
    EXPECT_NEAR(track->trackTime / track->duration, 0.7, 0.01);
    game.driver().Screenshot(std::filesystem::path(MR_BINARY_DIR) / "screens" / "ring.png");
    game.Wait(29.5);
    EXPECT_EQ(completed, 0);
    game.Wait(1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(ring.running());
    EXPECT_EQ(ring.currentTime, 0);
    game.Wait(5);
    EXPECT_EQ(completed, 1);
}

TEST_F(Ring, AnExpiredCountdownCompletesAtOnceAndANewOneReplacesTheOld) {
    ring.Init(120, 100);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(ring.running());
    ring.Init(0, 100);
    ring.Init(0, 10);  // replaces: only the second one completes, after 10 s
    game.Wait(10.1);
    EXPECT_EQ(completed, 1 + 1);
    game.Wait(100);
    EXPECT_EQ(completed, 2);
}

TEST_F(Ring, TimeInTheBackgroundCounts) {
    ring.Init(500, 600);  // 100 s left
    game.driver().Background(40);
    EXPECT_NEAR(ring.remaining(), 60, 0.1);
    EXPECT_EQ(completed, 0);
    game.driver().Background(200);  // runs out while away: completes on return
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(ring.running());
    game.driver().Background(50);  // a stopped ring ignores the return
    EXPECT_EQ(completed, 1);
}

TEST_F(Ring, FollowsAJumpOfTheDeviceClockAtOnce) {
    ring.Init(0, 600);
    game.Wait(1);
    // Forward, as when the date is set ahead while playing: the next frame shows it.
    game.driver().MoveClock(100);
    game.driver().Step();
    EXPECT_NEAR(ring.remaining(), 499, 0.1);
    EXPECT_EQ(Text(), "08:19");
    // Back again: what a restart would show (the countdown began at its stamp).
    game.driver().MoveClock(-60);
    game.driver().Step();
    EXPECT_NEAR(ring.remaining(), 559, 0.1);
    EXPECT_EQ(completed, 0);
    // Past the end: it completes at once.
    game.driver().MoveClock(1000);
    game.driver().Step();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(ring.running());
    // Small differences of frame time and clock are not jumps: the ring runs smoothly.
    ring.Init(0, 100);
    game.driver().MoveClock(0.5);
    game.Wait(10);
    EXPECT_NEAR(ring.remaining(), 90, 0.1);
}

TEST(RingLabel, ShowsMinutesAndSecondsAndHoursFromAnHourOn) {
    EXPECT_EQ(GameSpawnCdFx::Label(59), "00:59");
    EXPECT_EQ(GameSpawnCdFx::Label(150), "02:30");
    EXPECT_EQ(GameSpawnCdFx::Label(3700), "01:01:40");
}

}  // namespace
