// Base of plain (non-scene) objects that need timers. Its timers die with it: the destructor
// removes every timer it created. A copy (Clone) starts with no timers.
#pragma once

#include <functional>
#include <memory>

#include "kit/timer/TimerHandle.h"
#include "kit/timer/ZRObjectScheduler.h"

namespace ZRKit {

class ZRObject {
public:
    ZRObject() : _scheduler(std::make_unique<ZRObjectScheduler>()) {}
    ZRObject(const ZRObject&) : _scheduler(std::make_unique<ZRObjectScheduler>()) {}
    ZRObject& operator=(const ZRObject&) { return *this; }  // keeps its own timers
    virtual ~ZRObject() { _scheduler->RemoveAllTimers(); }

    TimerHandle AddTimeout(float timeout, std::function<void()> action) {
        return _scheduler->AddTimeout(timeout, std::move(action));
    }
    TimerHandle AddInterval(float interval, std::function<void()> action) {
        return _scheduler->AddInterval(interval, std::move(action));
    }
    void RemoveTimer(TimerHandle handle) { _scheduler->RemoveTimer(handle); }
    void RemoveAllTimers() { _scheduler->RemoveAllTimers(); }

    virtual void Destroy() {}
    // A member-by-member copy with a new, empty timer book. Subclasses override it to copy
    // their own members.
    virtual std::unique_ptr<ZRObject> Clone() const { return std::make_unique<ZRObject>(*this); }

    const ZRObjectScheduler& Scheduler() const { return *_scheduler; }

private:
    std::unique_ptr<ZRObjectScheduler> _scheduler;
};

}  // namespace ZRKit
