// When the lab's player plays: one continuous session (the default), or `perDay` sessions a day
// of `seconds` each, the game closed between them. A day's sessions spread evenly over 16 waking
// hours from the hour the first one starts (08:00 in the lab's zone by default), so 3 sessions
// start at 08:00, 13:20 and 18:40.
//
//   SessionPlan plan{.perDay = 3, .seconds = 1200};
//   plan.Start(clock0, 4);   // the second session of the second day: clock0 + 86400 + 19200
#pragma once

namespace balance {

struct SessionPlan {
    static constexpr double WakingSeconds = 16 * 3600.0;

    int perDay = 0;         // 0: continuous play
    double seconds = 1200;  // game seconds of one session

    bool continuous() const { return perDay <= 0; }
    // Seconds between the starts of two sessions of one day.
    double spacing() const { return continuous() ? 0 : WakingSeconds / perDay; }
    // The device clock at the start of session `index` (0: the first) when the first began at
    // `first`.
    double Start(double first, int index) const {
        if (continuous()) return first;
        return first + (index / perDay) * 86400.0 + (index % perDay) * spacing();
    }
};

}  // namespace balance
