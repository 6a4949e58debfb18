/*
 * Forwards each request to the shared Scheduler and records the handles it gets back, so one
 * owner's timers can be cancelled together. Adding goes through Instance(), while changing or
 * removing goes through Existing() and does nothing to the Scheduler when that gives null.
 */
#include "kit/timer/ZRObjectScheduler.h"

#include <algorithm>

#include "kit/timer/Scheduler.h"

namespace ZRKit {

TimerHandle ZRObjectScheduler::Track(TimerHandle handle) {
    // A missing handle is never stored, so the list holds only handles the Scheduler issued.
    if (handle) timers.push_back(handle);
    return handle;
}

TimerHandle ZRObjectScheduler::AddTimeout(float timeout, std::function<void()> action) {
    Scheduler* s = Scheduler::Instance();
    return s ? Track(s->AddTimeout(timeout, std::move(action))) : TimerHandle{};
}

TimerHandle ZRObjectScheduler::AddInterval(float interval, std::function<void()> action) {
    Scheduler* s = Scheduler::Instance();
    return s ? Track(s->AddInterval(interval, std::move(action))) : TimerHandle{};
}

TimerHandle ZRObjectScheduler::Wait(float t, std::function<void()> action) {
    Scheduler* s = Scheduler::Instance();
    return s ? Track(s->AddCoroutineTimeout(t, std::move(action))) : TimerHandle{};
}

void ZRObjectScheduler::SetTimerUnscaleTime(TimerHandle handle) {
    Scheduler* s = Scheduler::Existing();
    if (!s) return;
    if (ITimer* timer = s->GetTimer(handle)) timer->SetUnscaleTime();
}

void ZRObjectScheduler::RemoveTimer(TimerHandle handle) {
    // At shutdown the Scheduler may be gone already: then its timers are gone too.
    if (Scheduler* s = Scheduler::Existing()) s->RemoveTimer(handle);
    auto it = std::find(timers.begin(), timers.end(), handle);
    if (it != timers.end()) timers.erase(it);
}

void ZRObjectScheduler::RemoveAllTimers() {
    Scheduler* s = Scheduler::Existing();
    if (!s) return;
    // Handles of timers that have already ended may still be listed; their ids are simply not
    // found.
    for (const TimerHandle& h : timers) s->RemoveTimer(h);
}

}  // namespace ZRKit
