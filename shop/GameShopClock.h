// The clock texts of the shop's categories: the time to the next local midnight for EveryDay
// draws, the time left of an Interval draw and of a claimed free-ad offer.
#pragma once

#include <cstdint>
#include <string>

#include "database/shop/GameShopDbo.h"

namespace Game::Logics::Shop {

class GameShopClock {
  public:
    // Seconds from `now` to the next local midnight.
    static std::int64_t UntilMidnight(std::int64_t now);
    // Seconds from `now` to the midnight that begins a later day than `dayIndex`, the day the
    // daily draws were made (0: today): the next midnight, or later while the clock stands
    // before that day (set back; the draws renew only on a later day, TimeRule).
    static std::int64_t UntilNewDay(std::int64_t now, std::int64_t dayIndex);
    // "{hh}:{mm}后刷新" while an hour or more is left until UntilNewDay, else "mm:ss".
    static std::string EveryDayText(std::int64_t now, std::int64_t dayIndex = 0);
    // The draw's time left: startTime + minutes × 60 − now, within 0 .. minutes × 60 (a start
    // ahead of now, the clock set back, reads as begun now).
    static std::int64_t Left(const Gameplay::GameShopInfo& info, int minutes, std::int64_t now);
    // "mm:ss后刷新" under an hour, else "hh:mm后刷新".
    static std::string LeftText(std::int64_t left);
    // What the texts above show of `left` seconds: the seconds under an hour, the minutes
    // from an hour up. A text changes only when this does, so a clock need not be formatted
    // again before.
    static std::int64_t Shown(std::int64_t left) { return left < 3600 ? left : 3600 + left / 60; }
};

}  // namespace Game::Logics::Shop
