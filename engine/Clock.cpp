/*
 * Converts between Unix seconds and local calendar time, and implements the machine's clock and
 * the hand-driven one. Both conversions rest on UtcOffsetAt, so a fixed offset governs them alike.
 * Moves of the wall time pass CheckedWall before any state changes, and the listener is told only
 * after the move is made.
 */
#include "engine/Clock.h"

#include <chrono>
#include <ctime>
#include <stdexcept>
#include <string>

#include <time.h>

namespace engine {

int Clock::UtcOffsetAt(std::int64_t unixSeconds) const {
    if (_fixedOffset) return *_fixedOffset;
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<int>(local.tm_gmtoff);
}

CivilTime Clock::ToLocal(std::int64_t unixSeconds) const {
    // Adds the offset first and then splits the sum as if it were UTC, so the C library's own zone
    // plays no part here.
    std::time_t t = static_cast<std::time_t>(unixSeconds + UtcOffsetAt(unixSeconds));
    std::tm u{};
    gmtime_r(&t, &u);
    return {u.tm_year + 1900, u.tm_mon + 1, u.tm_mday, u.tm_hour,
            u.tm_min,         u.tm_sec,     u.tm_wday, u.tm_yday};
}

std::int64_t Clock::FromLocal(const CivilTime& local) const {
    std::tm u{};
    u.tm_year = local.year - 1900;
    u.tm_mon = local.month - 1;
    u.tm_mday = local.day;
    u.tm_hour = local.hour;
    u.tm_min = local.minute;
    u.tm_sec = local.second;
    std::int64_t asUtc = static_cast<std::int64_t>(timegm(&u));
    // The offset in force at the result; one correction step covers zone changes.
    std::int64_t guess = asUtc - UtcOffsetAt(asUtc);
    // Say the offset steps from -18000 to -14400 at T. One hour later the local time gives asUtc
    // T-10800, where -18000 still holds, so guess is T+7200; there -14400 holds, and the result is
    // the right T+3600.
    return asUtc - UtcOffsetAt(guess);
}

namespace {
// Seconds since the machine booted, counting the time it was suspended (a laptop's lid
// closed is time the player was away, as on a phone); the steady clock where the system has
// no such clock.
double AwakeAndAsleepSeconds() {
#ifdef CLOCK_BOOTTIME
    timespec t{};
    if (clock_gettime(CLOCK_BOOTTIME, &t) == 0)
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
#endif
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

std::int64_t ClockSeconds(double unixSeconds) {
    // Negated so that NaN, which fails every comparison, lands here too.
    if (!(unixSeconds > 0)) return 0;
    if (unixSeconds > kLatestClockSeconds) unixSeconds = kLatestClockSeconds;
    return static_cast<std::int64_t>(unixSeconds);
}

namespace {

// `wall`, or std::out_of_range when a clock cannot read it.
double CheckedWall(double wall) {
    // The negated form refuses NaN as well.
    if (!(wall >= 0 && wall <= kLatestClockSeconds))
        throw std::out_of_range("the clock would read " + std::to_string(wall) +
                                " s, outside 1970-01-01 to 9999-12-31 (0 to " +
                                std::to_string(static_cast<std::int64_t>(kLatestClockSeconds)) +
                                " s)");
    return wall;
}

}  // namespace

ManualClock::ManualClock(double startUnixSeconds, bool followFrames)
    : _wall(CheckedWall(startUnixSeconds)), _followFrames(followFrames) {}

void ManualClock::Run(double seconds) {
    // Checked first, so a throw leaves both times as they were. Frames come through here
    // unreported; Elapse adds the report.
    _wall = CheckedWall(_wall + seconds);
    _mono += seconds;
}

void ManualClock::Elapse(double seconds) {
    Run(seconds);
    Moved(ClockMove::Elapse, seconds);
}

void ManualClock::MoveWall(double seconds) {
    _wall = CheckedWall(_wall + seconds);
    Moved(ClockMove::Wall, seconds);
}

SystemClock::SystemClock() = default;
void SystemClock::StartAt(double unixSeconds) {
    // Sets the shift without telling the listener, unlike MoveWall.
    _wallShift = unixSeconds - WallSeconds();
}
void SystemClock::MoveWall(double seconds) {
    CheckedWall(Now() + seconds);
    _wallShift += seconds;
    Moved(ClockMove::Wall, seconds);
}

double SystemClock::Now() const {
    return WallSeconds() + _wallShift;
}
double SystemClock::Monotonic() const {
    return AwakeAndAsleepSeconds();
}

}  // namespace engine
