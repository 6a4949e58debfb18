// The one rule for a clock that moves either way: days by the local calendar date, only a later
// date is new; a countdown's start never lies ahead of now.
#include <gtest/gtest.h>

#include "engine/testing/Driver.h"
#include "kit/util/TimeRule.h"

using ZRKit::TimeRule;

namespace {

constexpr std::int64_t Jan1 = 1767225600;  // 2026-01-01 08:00 in the tests' zone (UTC+8)
constexpr std::int64_t Day = 86400;

}  // namespace

TEST(TimeRule, OnlyALaterLocalDateIsANewDay) {
    engine::testkit::Driver driver;  // UTC+8
    struct Case {
        const char* name;
        std::int64_t now, since;
        bool later;
    } cases[] = {
        {"same date", Jan1 + 15 * 3600, Jan1, false},           // 23:00
        {"past local midnight", Jan1 + 16 * 3600, Jan1, true},  // 00:00 the next day
        {"a year on, same date", Jan1 + 365 * Day, Jan1, true},
        {"a day back", Jan1 - Day, Jan1, false},
        {"a year back", Jan1 - 365 * Day, Jan1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeRule::IsLaterDay(c.now, c.since), c.later) << c.name;
    EXPECT_EQ(TimeRule::CalendarDay(Jan1), 20454);  // days from 1970-01-01 to 2026-01-01
    EXPECT_EQ(TimeRule::CalendarDay(Jan1 - 8 * 3600 - 1), 20453);  // 23:59:59 local, 31 Dec
}

TEST(TimeRule, ACountdownNeverShowsMoreThanItsInterval) {
    struct Case {
        const char* name;
        std::int64_t start, now, left;
        bool held;
    } cases[] = {
        {"running", 1000, 1100, 200, false},
        {"ended", 1000, 1400, 0, false},
        {"started now", 1000, 1000, 300, false},
        {"stamped ahead (clock set back an hour)", 4600, 1000, 300, true},
        {"no countdown", 0, 1000, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TimeRule::Left(c.start, 300, c.now), c.left);
        std::int64_t start = c.start;
        EXPECT_EQ(TimeRule::HoldStart(start, c.now), c.held);
        EXPECT_EQ(start, c.held ? c.now : c.start);
    }
}
