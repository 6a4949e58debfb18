// The timer book of one component or plain object: creates timers through the Scheduler and
// remembers their handles, so that the owner can cancel everything it started.
#pragma once

#include <functional>
#include <vector>

#include "kit/timer/TimerHandle.h"

namespace ZRKit {

class ZRObjectScheduler {
public:
    TimerHandle AddTimeout(float timeout, std::function<void()> action);
    TimerHandle AddInterval(float interval, std::function<void()> action);
    TimerHandle Wait(float t, std::function<void()> action);
    void SetTimerUnscaleTime(TimerHandle handle);
    void RemoveTimer(TimerHandle handle);
    // Removes every timer created here, in creation order (the list itself is kept).
    void RemoveAllTimers();

    const std::vector<TimerHandle>& Handles() const { return timers; }

private:
    TimerHandle Track(TimerHandle handle);  // remembers a created timer
    std::vector<TimerHandle> timers;
};

}  // namespace ZRKit
