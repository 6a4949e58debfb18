// Frame time of the current engine: scaled and unscaled frame durations, the time scale and
// real time since start-up. Read-only for the game except the time scale.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    // Scaled duration of the last frame, in seconds.
    static float deltaTime();
    // Unscaled duration of the last frame, in seconds.
    static float unscaledDeltaTime();
    // Scaled seconds since start-up.
    static double time();
    // Unscaled seconds since start-up (frames only).
    static double unscaledTime();
    // Real seconds since start-up: frames plus time spent in the background.
    static double realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float scale);  // default 1; 0 freezes scaled time
    static std::uint64_t frameCount();
};

}  // namespace engine
