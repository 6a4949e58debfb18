// How the game reads its stored time stamps when the clock may move either way (the player sets
// the device's date, the network time corrects the clock). One rule for every daily claim and
// every countdown:
//   - Days: a day is new only when the local calendar date (the device's zone) is later than the
//     date recorded. The clock set back to an earlier date is no new day, and neither is its
//     return to the recorded date; so a daily claim or a free daily offer that was used stays
//     used until the calendar reaches a later day than the one it was used on. The year counts:
//     the same date a year later is a new day.
//   - Countdowns: a countdown's stored start never lies ahead of now. A start found in the future
//     (the clock was set back) is moved to now, and the caller saves that, so a countdown never
//     shows more than its interval and never waits longer than one interval from the move.
// Stamps stay whole Unix seconds (Utils::GetTimeStamp).
//
//   if (ZRKit::TimeRule::IsLaterDay(now, player.lastLoginTime)) DayChanged();
//   if (ZRKit::TimeRule::HoldStart(info.startTime, now)) shop.Save();
//   std::int64_t left = ZRKit::TimeRule::Left(info.startTime, 4 * 3600, now);  // 0..4 h
#pragma once

#include <cstdint>

namespace ZRKit {

class TimeRule {
  public:
    // The local calendar date of `stamp` as days since 1970-01-01 (the device's zone).
    static std::int64_t CalendarDay(std::int64_t stamp);
    // Whether the local date of `now` is later than that of `since`.
    static bool IsLaterDay(std::int64_t now, std::int64_t since) {
        return CalendarDay(now) > CalendarDay(since);
    }
    // Moves a start that lies after `now` to `now`; true when it moved (the caller saves). A
    // start of 0 or less (no countdown) is left alone.
    static bool HoldStart(std::int64_t& start, std::int64_t now);
    // Seconds since `start`, 0 while the start lies ahead.
    static std::int64_t Elapsed(std::int64_t start, std::int64_t now) {
        return now > start ? now - start : 0;
    }
    // Seconds left of a countdown of `interval` seconds begun at `start`: 0 once it ended, never
    // more than `interval` (a start ahead of now reads as begun now).
    static std::int64_t Left(std::int64_t start, std::int64_t interval, std::int64_t now);
};

}  // namespace ZRKit
