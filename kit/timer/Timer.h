// A frame-counted timer: counts down the frame time (scaled unless switched to unscaled) and
// fires its callback at most once a frame, once (Repeat = 1) or forever.
#pragma once

#include <functional>

#include "kit/timer/ITimer.h"

namespace ZRKit {

class Timer final : public ITimer {
  public:
    static constexpr int RepeatForever = -1;

    Timer(float interval, std::function<void()> onTime, int repeat);

    TimerHandle Handle() const override { return _handle; }
    bool IsDestroy() const override { return _isDestroy; }
    // Counts down one frame; on expiry reloads (forever, keeping the overshoot) or counts a
    // firing, then calls OnTime. A throwing callback destroys the timer and is logged.
    void Update() override;
    void SetUnscaleTime() override { _isUnscaledTime = true; }
    void Destroy() { _isDestroy = true; }

    float Interval() const { return interval; }
    void SetInterval(float seconds) { interval = currentTime = seconds; }
    float CurrentTime() const { return currentTime; }

    int Repeat;
    std::function<void()> OnTime;

  private:
    TimerHandle _handle;
    float interval = 0;
    float currentTime = 0;
    bool _isUnscaledTime = false;
    bool _isDestroy = false;
};

}  // namespace ZRKit
