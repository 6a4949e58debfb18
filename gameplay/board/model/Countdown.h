// The countdowns of an item (a chest's opening, a spawner's cooldown, a duplicate's time
// limit) against the clock: each is stamped with the second it started and runs on while the
// game is closed. Time stamps are whole seconds since 1970; `now` is always passed in.
#pragma once

#include <algorithm>
#include <cstdint>

namespace Game::Logics::Gameplay::Model {

struct Countdown {
    std::int64_t start = 0;  // 0: not running

    bool Running() const { return start > 0; }
    // Starts it at `now` unless it already runs (a countdown resumed after a reload keeps its
    // stamp); returns the seconds already elapsed, to start the ring from.
    float StartOrResume(std::int64_t now) {
        if (start <= 0) start = now;
        return Elapsed(now);
    }
    // Seconds since the start; 0 when not running or stamped ahead of `now` (the clock set
    // back).
    float Elapsed(std::int64_t now) const {
        return start > 0 ? std::max(static_cast<float>(now - start), 0.0f) : 0.0f;
    }
    float Left(std::int64_t now, float length) const {
        return std::max(length - Elapsed(now), 0.0f);
    }
    bool Done(std::int64_t now, float length) const { return Running() && Left(now, length) <= 0; }
    void Clear() { start = 0; }
};

// A chest (an item opened over time): closed, then opening for `openTime` seconds from the
// moment the player opens it, then ready.
struct Chest {
    bool isOpen = false;
    bool isReady = false;
    Countdown opening;

    bool Opening() const { return isOpen && !isReady; }
    // The player opens it at `now`: false (nothing changes) when it is already open or its
    // cell is fogged.
    bool Open(std::int64_t now, bool fogged) {
        if (isOpen || fogged) return false;
        isOpen = true;
        isReady = false;
        opening.start = now;
        return true;
    }
    // Seconds of the opening still to wait at `now`.
    float Left(std::int64_t now, float openTime) const {
        return Opening() ? opening.Left(now, openTime) : 0.0f;
    }
    // The opening ends when its time is up: the chest is ready and its stamp cleared (a
    // cooldown started later must not take it for its own). True when it became ready now.
    bool Finish(std::int64_t now, float openTime) {
        if (!Opening() || Left(now, openTime) > 0) return false;
        BecomeReady();
        return true;
    }
    // The opening has run its course (its ring ran out): ready, the stamp cleared.
    void BecomeReady() {
        isReady = true;
        opening.Clear();
    }
};

}  // namespace Game::Logics::Gameplay::Model
