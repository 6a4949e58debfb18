/*
 * Subtracts the frame time and changes the timer's own state before calling out, so the callback
 * sees the timer already reloaded or ended.
 */
#include "kit/timer/Timer.h"

#include "engine/Time.h"
#include "kit/Log.h"

namespace ZRKit {

Timer::Timer(float seconds, std::function<void()> onTime, int repeat)
    : Repeat(repeat), OnTime(std::move(onTime)), _handle(TimerHandle::Create()) {
    SetInterval(seconds);
}

void Timer::Update() {
    if (_isDestroy) return;
    currentTime -= _isUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    if (currentTime > 0) return;
    if (Repeat == RepeatForever) {
        // With interval 1, 0.2 left and a 0.5 frame, -0.3 becomes 0.7, so lateness does not
        // accumulate.
        currentTime += interval;
    } else {
        Repeat -= 1;
        if (Repeat <= 0) _isDestroy = true;
    }
    if (!OnTime) return;
    try {
        OnTime();
    } catch (const std::exception& e) {
        _isDestroy = true;
        Log::Exception(e);
    }
}

}  // namespace ZRKit
