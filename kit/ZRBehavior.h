// Base of the game's scene components: timers and event listeners that die with the
// component, and one-line access to the event bus.
//
// Destroying the component removes every timer it created and every listener it registered
// with ListenEvent (and not yet removed). Subclasses that override OnDestroy call
// ZRBehavior::OnDestroy() first.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "kit/event/Observer.h"
#include "kit/timer/TimerHandle.h"

namespace ZRKit {

// The bus's events (kit/event/GameEvent.h); only files that name an event include the list.
enum class GameEvent : int;
class ZRObjectScheduler;

class ZRBehavior : public engine::Component {
  public:
    ZRBehavior();
    ~ZRBehavior() override;

    // This component's timer book (created on first use). Inside subclasses the class of the
    // same name is reached as ZRKit::Scheduler.
    ZRObjectScheduler& Scheduler();

    // Runs `action` once after `timeout` seconds of frame time.
    TimerHandle AddTimeout(float timeout, std::function<void()> action);
    // Runs `action` every `interval` seconds of frame time.
    TimerHandle AddInterval(float interval, std::function<void()> action);
    // Runs `action` once after `t` seconds of scaled time, as a routine.
    TimerHandle Wait(float t, std::function<void()> action);
    // Makes a frame timer count unscaled time (delays made with Wait are not affected).
    void SetTimerUnscaleTime(TimerHandle handle);
    void RemoveTimer(TimerHandle handle);
    void RemoveAllTimers();

    // Removes every timer this component created and every listener it registered.
    void OnDestroy() override;

    // Destroys this component's whole object at the end of the frame (after `t` seconds).
    // Virtual, so an object that goes back to a pool does so through a base reference too.
    virtual void Destroy();
    virtual void Destroy(float t);

    void Emit(GameEvent gameEvent, const std::any& eventParams = {});
    void ListenEvent(GameEvent gameEvent, EventHandler handler, int priority = 0);
    // Removes one registration of this component for the event.
    void RemoveListenEvent(GameEvent gameEvent);
    // Removes every registration of this component.
    void RemoveAllListenEvents();

  private:
    std::unique_ptr<ZRObjectScheduler> _scheduler;
    std::vector<GameEvent> _listened;  // one entry per registration still on the bus
};

}  // namespace ZRKit
