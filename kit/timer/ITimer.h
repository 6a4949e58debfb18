// What the Scheduler drives once a frame.
#pragma once

#include "kit/timer/TimerHandle.h"

namespace ZRKit {

class ITimer {
public:
    virtual ~ITimer() = default;
    virtual TimerHandle Handle() const = 0;
    virtual bool IsDestroy() const = 0;
    virtual void Update() = 0;
    virtual void SetUnscaleTime() = 0;
};

}  // namespace ZRKit
