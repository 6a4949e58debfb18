/*
 * Ties timers and event listeners to a component's life. Timers go to a scheduler made on first
 * use, and listeners go to the event bus with a note of each in a local list, which is what lets
 * them all be removed later. OnDestroy clears both; the destructor goes over the listeners again
 * and finds the list empty if OnDestroy has run.
 */
#include "kit/ZRBehavior.h"

#include <algorithm>

#include "engine/Engine.h"
#include "kit/event/EventManager.h"
#include "kit/timer/ZRObjectScheduler.h"

namespace ZRKit {

// Constructor and destructor are defined here because the header only forward-declares the
// scheduler, and unique_ptr needs the full type to delete it.
ZRBehavior::ZRBehavior() = default;
// A component destroyed before it woke (so without OnDestroy) lets go of its listeners here.
ZRBehavior::~ZRBehavior() {
    RemoveAllListenEvents();
}

ZRObjectScheduler& ZRBehavior::Scheduler() {
    if (!_scheduler) _scheduler = std::make_unique<ZRObjectScheduler>();
    return *_scheduler;
}

TimerHandle ZRBehavior::AddTimeout(float timeout, std::function<void()> action) {
    return Scheduler().AddTimeout(timeout, std::move(action));
}

TimerHandle ZRBehavior::AddInterval(float interval, std::function<void()> action) {
    return Scheduler().AddInterval(interval, std::move(action));
}

TimerHandle ZRBehavior::Wait(float t, std::function<void()> action) {
    return Scheduler().Wait(t, std::move(action));
}

void ZRBehavior::SetTimerUnscaleTime(TimerHandle handle) {
    Scheduler().SetTimerUnscaleTime(handle);
}
void ZRBehavior::RemoveTimer(TimerHandle handle) {
    Scheduler().RemoveTimer(handle);
}
void ZRBehavior::RemoveAllTimers() {
    // Tests the pointer instead of calling Scheduler(), so a component that never had a timer does
    // not create a scheduler just to empty it.
    if (_scheduler) _scheduler->RemoveAllTimers();
}

void ZRBehavior::OnDestroy() {
    RemoveAllTimers();
    RemoveAllListenEvents();
}

void ZRBehavior::Destroy() {
    engine::Engine::Current().Destroy(gameObject());
}
void ZRBehavior::Destroy(float t) {
    engine::Engine::Current().Destroy(gameObject(), t);
}

void ZRBehavior::Emit(GameEvent gameEvent, const std::any& eventParams) {
    EventManager::Notify(gameEvent, eventParams);
}

void ZRBehavior::ListenEvent(GameEvent gameEvent, EventHandler handler, int priority) {
    EventManager::AddListener(gameEvent, this, std::move(handler), priority);
    // Listening twice to one event adds two entries, so the full cleanup calls RemoveListener
    // twice.
    _listened.push_back(gameEvent);
}

void ZRBehavior::RemoveListenEvent(GameEvent gameEvent) {
    EventManager::RemoveListener(gameEvent, this);
    // Drops a single entry to match the one registration removed; without this the list would
    // claim a listener that is gone.
    auto found = std::find(_listened.begin(), _listened.end(), gameEvent);
    if (found != _listened.end()) _listened.erase(found);
}

void ZRBehavior::RemoveAllListenEvents() {
    for (GameEvent e : _listened)
        EventManager::RemoveListener(e, this);
    _listened.clear();
}

}  // namespace ZRKit
