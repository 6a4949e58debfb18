/*
 * Turns the shop's timers into seconds left and then into display text. EveryDayText counts down
 * to the next daily draw through UntilNewDay and UntilMidnight, while Left supplies the seconds
 * that LeftText formats for timed draws and claimed offers. Nothing is stored here, so callers
 * pass in the current time.
 */
#include "shop/GameShopClock.h"

#include <algorithm>
#include <cstdio>

#include "engine/i18n/Localization.h"
#include "kit/util/TimeRule.h"
#include "kit/util/Utils.h"

namespace Game::Logics::Shop {
namespace {

std::string TwoDigits(std::int64_t v) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(v));
    return text;
}

}  // namespace

std::int64_t GameShopClock::UntilMidnight(std::int64_t now) {
    engine::CivilTime t = ZRKit::Utils::GetDateTime(now);
    // Midnight itself gives a full 86400, not 0, and 23:59:59 gives 1.
    return 86400 - (t.hour * 3600 + t.minute * 60 + t.second);
}

std::int64_t GameShopClock::UntilNewDay(std::int64_t now, std::int64_t dayIndex) {
    const std::int64_t ahead = dayIndex - ZRKit::TimeRule::CalendarDay(now);
    // The default 0 and past days give a negative difference, clamped to 0; a dayIndex two days
    // ahead adds 172800 seconds.
    return UntilMidnight(now) + std::max<std::int64_t>(ahead, 0) * 86400;
}

std::string GameShopClock::EveryDayText(std::int64_t now, std::int64_t dayIndex) {
    const std::int64_t left = UntilNewDay(now, dayIndex);
    if (left < 3600) return ZRKit::Utils::FormatTime(static_cast<float>(left), "mm:ss");
    // Seconds are dropped: 7325 left gives hours 02 and minutes 02.
    return engine::Localization::Get().Format(
        "shop.clock.hoursMinutes",
        {{"hours", TwoDigits(left / 3600)}, {"minutes", TwoDigits(left % 3600 / 60)}});
}

std::int64_t GameShopClock::Left(const Gameplay::GameShopInfo& info, int minutes,
                                 std::int64_t now) {
    return ZRKit::TimeRule::Left(info.startTime, static_cast<std::int64_t>(minutes) * 60, now);
}

std::string GameShopClock::LeftText(std::int64_t left) {
    // "mm:ss" cannot show a whole hour (it would read "00:00"), so an hour is "01:00" of hh:mm.
    const char* format = left < 3600 ? "mm:ss" : "hh:mm";
    return engine::Localization::Get().Format(
        "shop.clock.after", {{"time", ZRKit::Utils::FormatTime(static_cast<float>(left), format)}});
}

}  // namespace Game::Logics::Shop
