#include "kit/timer/Scheduler.h"

#include "kit/timer/Timer.h"
#include "kit/timer/TimerCo.h"

namespace ZRKit {
namespace {

// Marks the delay finished however its routine ends: run to completion, stopped, or thrown.
// and counts it among the delays the next pass drops.
struct FinishFlag {
    std::shared_ptr<bool> finished;
    std::shared_ptr<std::size_t> ended;
    ~FinishFlag() {
        *finished = true;
        ++*ended;
    }
};

engine::Routine DelayThen(double seconds, std::function<void()> action,
                          std::shared_ptr<bool> finished, std::shared_ptr<std::size_t> ended) {
    FinishFlag flag{std::move(finished), std::move(ended)};
    co_await engine::WaitSeconds{seconds};
    if (action) action();
}

}  // namespace

void Scheduler::Awake() {
    // A new run numbers its timers from 1.
    TimerHandle::ResetCounter();
    timers.reserve(1024);
}

TimerHandle Scheduler::Enter(std::unique_ptr<ITimer> timer, bool routine) {
    TimerHandle handle = timer->Handle();
    auto slot = std::make_unique<Slot>();
    slot->timer = std::move(timer);
    slot->routine = routine;
    timers[handle.id()] = std::move(slot);
    _snapshotStale = true;
    return handle;
}

TimerHandle Scheduler::AddTimeout(float timeout, std::function<void()> action) {
    return Enter(std::make_unique<Timer>(timeout, std::move(action), 1), false);
}

TimerHandle Scheduler::AddInterval(float interval, std::function<void()> action) {
    return Enter(std::make_unique<Timer>(interval, std::move(action), Timer::RepeatForever), false);
}

TimerHandle Scheduler::AddCoroutineTimeout(float t, std::function<void()> action) {
    auto finished = std::make_shared<bool>(false);
    auto co = std::make_unique<TimerCo>(finished);
    TimerCo* raw = co.get();
    engine::RoutineHandle routine =
        StartRoutine(DelayThen(t, std::move(action), finished, _routinesEnded));
    TimerHandle handle = TimerHandle::Create(routine);
    raw->SetHandle(handle);
    return Enter(std::move(co), true);
}

ITimer* Scheduler::GetTimer(TimerHandle handle) const {
    if (!handle) return nullptr;
    auto it = timers.find(handle.id());
    return it == timers.end() ? nullptr : it->second->timer.get();
}

void Scheduler::RemoveTimer(TimerHandle handle) {
    if (!handle) return;
    if (handle.IsCoroutine()) StopRoutine(handle.Co());
    auto it = timers.find(handle.id());
    if (it == timers.end()) return;
    _snapshotStale = true;
    if (_inPass) {
        it->second->removed = true;
        _removed.push_back(std::move(it->second));
    }
    timers.erase(it);
}

void Scheduler::Tick() {
    // The routine delays join a pass only to be dropped once one of them ended.
    const bool sweepRoutines = *_routinesEnded > 0;
    if (_snapshotStale || sweepRoutines) {
        _snapshot.clear();
        for (auto& [id, slot] : timers)
            if (!slot->routine || sweepRoutines) _snapshot.push_back(slot.get());
        // The delays still running leave the list again on the next pass.
        _snapshotStale = sweepRoutines;
        *_routinesEnded = 0;
    }
    _inPass = true;
    for (Slot* slot : _snapshot) {
        if (slot->removed) continue;
        ITimer& timer = *slot->timer;
        if (!slot->routine) timer.Update();
        if (!slot->removed && timer.IsDestroy()) RemoveTimer(timer.Handle());
    }
    _inPass = false;
    _removed.clear();
}

}  // namespace ZRKit
