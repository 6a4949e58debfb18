// The game clock (device clock until a network time source is synchronised) and countdown
// formatting.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

#include "engine/testing/Driver.h"
#include "kit/util/Utils.h"

using ZRKit::Utils;

namespace {

constexpr std::int64_t kStart = 1767225600;  // 2026-01-01 00:00:00 UTC, 08:00 in UTC+8

class GameClock : public ::testing::Test {
  protected:
    void TearDown() override { Utils::SetNetworkTimeSource({}); }
    engine::testkit::Driver driver;  // UTC+8, starting at kStart
};

}  // namespace

TEST_F(GameClock, ReadsTheDeviceClockInItsLocalZone) {
    EXPECT_EQ(Utils::GetTimeStamp(), kStart);
    engine::CivilTime now = Utils::GetNow();
    EXPECT_EQ(now.year, 2026);
    EXPECT_EQ(now.month, 1);
    EXPECT_EQ(now.day, 1);
    EXPECT_EQ(now.hour, 8);

    driver.clock().Elapse(1.75);  // truncated toward zero
    EXPECT_EQ(Utils::GetTimeStamp(), kStart + 1);
    driver.MoveClock(-86400);  // the user sets the date back a day
    EXPECT_EQ(Utils::GetTimeStamp(), kStart + 1 - 86400);
    EXPECT_EQ(Utils::GetNow().day, 31);
}

TEST_F(GameClock, DateTimeOfAStampIsLocal) {
    engine::CivilTime epoch = Utils::GetDateTime(0);
    EXPECT_EQ(epoch.year, 1970);
    EXPECT_EQ(epoch.hour, 8);
    // 31 December 23:30 local, then an hour later it is 1 January.
    const std::int64_t newYearsEve = kStart - 8 * 3600 - 1800;
    EXPECT_EQ(Utils::GetDateTime(newYearsEve).yearDay, 364);
    EXPECT_EQ(Utils::GetDateTime(newYearsEve + 3600).yearDay, 0);
}

TEST_F(GameClock, FollowsNetworkTimeOnlyWhileItIsSynchronised) {
    std::optional<double> network;  // nothing: not synchronised yet
    Utils::SetNetworkTimeSource([&] { return network; });
    EXPECT_EQ(Utils::GetTimeStamp(), kStart);
    network = kStart + 3600.9;
    EXPECT_EQ(Utils::GetTimeStamp(), kStart + 3600);
    EXPECT_EQ(Utils::GetNow().hour, 9);
    Utils::SetNetworkTimeSource({});
    EXPECT_EQ(Utils::GetTimeStamp(), kStart);
}

TEST(FormatTime, ReplacesEachPlaceholder) {
    struct Case {
        float seconds;
        const char* format;
        const char* expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case& c : {
             Case{65, "mm:ss", "01:05"},
             Case{0, "mm:ss", "00:00"},
             Case{3700, "mm:ss", "01:40"},  // hours dropped, not folded into minutes
             Case{3700, "hh:mm:ss", "01:01:40"},
             Case{59.99f, "mm:ss", "00:59"},
             Case{86399, "hh:mm:ss", "23:59:59"},
             Case{360000, "hh:mm:ss", "100:00:00"},  // at least two digits
             Case{125, "剩余mm分ss秒", "剩余02分05秒"},
             Case{61, "ss-ss mm", "01-01 01"},
             Case{61, "no placeholders", "no placeholders"},
             Case{-0.5f, "mm:ss", "00:00"},  // an overdue countdown reads 0, not 59:59
             Case{nan, "hh:mm:ss", "00:00:00"},
         }) {
        SCOPED_TRACE(std::string(c.format) + " of " + std::to_string(c.seconds));
        EXPECT_EQ(Utils::FormatTime(c.seconds, c.format), c.expected);
    }
}

TEST(FormatTime, WholeSecondsUpToAHundredHoursFormatLikeIntegerArithmetic) {
    // Every second of the first hour, then a stride that still meets every minute and hour.
    for (int s = 0; s < 100 * 3600; s += s < 3600 ? 1 : 7) {
        char expected[32];
        std::snprintf(expected, sizeof expected, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
        ASSERT_EQ(Utils::FormatTime(static_cast<float>(s), "hh:mm:ss"), expected) << s;
    }
}
