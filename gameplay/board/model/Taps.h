// A spawner's taps: it has `spawnCount` of them; once they are used up it cools down and comes
// back with `minBasicCount`, and after a cooldown that ended by itself one tap returns every
// `restoreSeconds` until it is full. `used` counts the taps used (what the save stores).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Game::Logics::Gameplay::Model {

struct TapRule {
    int spawnCount = 0;
    int minBasicCount = 0;
    int restoreSeconds = 0;  // 0 or less: every tap comes back at once
};

// The taps used up start the cooldown: none left (and fewer than minBasicCount).
constexpr bool CoolsDown(const TapRule& r, int used) {
    const int left = r.spawnCount - used;
    return left < r.minBasicCount && left <= 0;
}

// The taps used once a cooldown ends by itself or is paid for: minBasicCount are back.
constexpr int UsedAfterCooldown(const TapRule& r) {
    return r.spawnCount - r.minBasicCount;
}

// The taps used after a speed-up watched as an ad: half of minBasicCount back, rounded up.
constexpr int UsedAfterAdSpeedUp(const TapRule& r) {
    return static_cast<int>(r.minBasicCount * 0.5 + (r.spawnCount - r.minBasicCount));
}

// Taps coming back over time, from `since` (the start of the current period) to `now`.
struct Recovery {
    int used = 0;            // taps still used
    std::int64_t since = 0;  // the next period's start; 0 once the spawner is full
};

// Whole periods that passed give a tap back each; a partly elapsed period is dropped.
inline Recovery Recover(const TapRule& r, int used, std::int64_t since, std::int64_t now) {
    if (used <= 0 || since <= 0) return {used, since};
    const double periods =
        r.restoreSeconds > 0
            ? std::floor(static_cast<double>(now - since) / static_cast<double>(r.restoreSeconds))
            : static_cast<double>(used);
    if (periods <= 0) return {used, since};
    const int back = static_cast<int>(std::min(periods, static_cast<double>(used)));
    const int left = std::max(used - back, 0);
    return {left, left == 0 ? 0 : now};
}

}  // namespace Game::Logics::Gameplay::Model
