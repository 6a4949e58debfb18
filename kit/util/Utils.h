// The game clock and countdown formatting.
//
// Every stored time of the game is a time stamp: whole seconds since 1970-01-01 UTC (Unix time)
// as a 64-bit integer. The current time is the device clock of the running engine until a
// network time source is installed and reports itself synchronised; from then on it is the
// network time.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Clock.h"

namespace ZRKit {

class Utils {
  public:
    // Answers the current Unix seconds while the network time is synchronised, nothing before.
    using NetworkTimeSource = std::function<std::optional<double>()>;

    // Installs the network time source (an empty function removes it). Main thread only.
    static void SetNetworkTimeSource(NetworkTimeSource source);

    // Current Unix seconds with fraction: the network time when synchronised, else the device
    // clock of the current engine (the machine's clock when no engine runs).
    static double GetNowSeconds();
    // The current local date-time (the device's time zone).
    static engine::CivilTime GetNow();
    // Whole seconds from 1970-01-01 to now, truncated toward zero: Unix time.
    static std::int64_t GetTimeStamp();
    // The local date-time `seconds` after 1970-01-01 00:00 UTC.
    static engine::CivilTime GetDateTime(std::int64_t seconds);

    // `format` with every "hh", "mm" and "ss" replaced by the hours, the minutes within the
    // hour and the seconds within the minute of `seconds`, each at least two digits. Hours are
    // not folded into minutes: "mm:ss" of 3700 reads "01:40". Computed in single precision.
    // A negative (overdue) or non-finite duration reads as 0.
    static std::string FormatTime(float seconds, std::string_view format);
};

}  // namespace ZRKit
