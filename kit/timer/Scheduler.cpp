/*
 * Keeps the running timers in a map by id and advances them once a frame. Counted timers do their
 * work in Update, while a routine delay is run by the engine and only reports through a shared
 * flag that it has ended. Removal during a pass takes the timer out of the map at once but parks
 * its slot, because the pass still holds raw slot pointers.
 */
#include "kit/timer/Scheduler.h"

#include "kit/timer/Timer.h"
#include "kit/timer/TimerCo.h"

namespace ZRKit {
namespace {

// Marks the delay finished however its routine ends: run to completion, stopped, or thrown.
struct FinishFlag {
    std::shared_ptr<bool> finished;
    ~FinishFlag() { *finished = true; }
};

engine::Routine DelayThen(double seconds, std::function<void()> action,
                          std::shared_ptr<bool> finished) {
    // Lives in the routine's frame, so destroying a suspended routine also runs its destructor and
    // sets the flag.
    FinishFlag flag{std::move(finished)};
    co_await engine::WaitSeconds{seconds};
    if (action) action();
}

}  // namespace

void Scheduler::Awake() {
    // A new run numbers its timers from 1.
    TimerHandle::ResetCounter();
    timers.reserve(1024);
}

TimerHandle Scheduler::Enter(std::unique_ptr<ITimer> timer) {
    TimerHandle handle = timer->Handle();
    auto slot = std::make_unique<Slot>();
    slot->timer = std::move(timer);
    timers[handle.id()] = std::move(slot);
    return handle;
}

TimerHandle Scheduler::AddTimeout(float timeout, std::function<void()> action) {
    return Enter(std::make_unique<Timer>(timeout, std::move(action), 1));
}

TimerHandle Scheduler::AddInterval(float interval, std::function<void()> action) {
    return Enter(std::make_unique<Timer>(interval, std::move(action), Timer::RepeatForever));
}

TimerHandle Scheduler::AddCoroutineTimeout(float t, std::function<void()> action) {
    auto finished = std::make_shared<bool>(false);
    auto co = std::make_unique<TimerCo>(finished);
    TimerCo* raw = co.get();
    // The routine must start before the handle exists, since the handle carries it; the shared
    // flag already links both sides.
    engine::RoutineHandle routine = StartRoutine(DelayThen(t, std::move(action), finished));
    TimerHandle handle = TimerHandle::Create(routine);
    raw->SetHandle(handle);
    return Enter(std::move(co));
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
    // A callback may be removing its own timer, so freeing the slot here would destroy the
    // function being executed.
    if (_inPass) {
        it->second->removed = true;
        _removed.push_back(std::move(it->second));
    }
    timers.erase(it);
}

void Scheduler::Tick() {
    _snapshot.clear();
    // Slots are separate heap objects, so timers added by callbacks may rehash the map without
    // invalidating these pointers.
    for (auto& [id, slot] : timers) _snapshot.push_back(slot.get());
    _inPass = true;
    for (Slot* slot : _snapshot) {
        if (slot->removed) continue;
        ITimer& timer = *slot->timer;
        timer.Update();
        if (!slot->removed && timer.IsDestroy()) RemoveTimer(timer.Handle());
    }
    _inPass = false;
    _removed.clear();
}

}  // namespace ZRKit
