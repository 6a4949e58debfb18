/*
 * Turns local dates into comparable day numbers and keeps countdowns within their interval when
 * the clock moves back.
 */
#include "kit/util/TimeRule.h"

#include <algorithm>

#include "kit/util/Utils.h"

namespace ZRKit {
namespace {

// Days from 1970-01-01 to a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so a leap day comes last: January 1970 belongs to year 1969.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

}  // namespace

std::int64_t TimeRule::CalendarDay(std::int64_t stamp) {
    const engine::CivilTime t = Utils::GetDateTime(stamp);
    return DaysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day));
}

bool TimeRule::HoldStart(std::int64_t& start, std::int64_t now) {
    if (start <= 0 || start <= now) return false;
    start = now;
    return true;
}

std::int64_t TimeRule::Left(std::int64_t start, std::int64_t interval, std::int64_t now) {
    if (interval <= 0) return 0;
    // Elapsed is never negative, so this stays in 0..interval: with start 100 and interval 60, now
    // 130 gives 30 and now 90 gives 60.
    return interval - std::min(Elapsed(start, now), interval);
}

}  // namespace ZRKit
