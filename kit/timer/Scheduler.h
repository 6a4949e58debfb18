// The one driver of every frame timer of the game. Components reach it through their
// ZRObjectScheduler (ZRBehavior::AddTimeout and friends), never directly.
//
// Each frame the Scheduler updates a snapshot of its timers; timers created during the pass are
// first updated on the next frame, timers removed during the pass are not updated again, and
// ended timers are dropped. The order within a frame is unspecified. Routine delays run as
// engine routines and are not visited in the pass: they are dropped on the first pass after
// one of them ended. The pass walks a list of its frame timers kept until a timer comes or goes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "kit/pattern/MonoSingleton.h"
#include "kit/timer/ITimer.h"

namespace ZRKit {

class Scheduler : public Pattern::MonoSingleton<Scheduler> {
  public:
    // A timer that fires once after `timeout` seconds.
    TimerHandle AddTimeout(float timeout, std::function<void()> action);
    // A timer that fires every `interval` seconds.
    TimerHandle AddInterval(float interval, std::function<void()> action);
    // A delay of `t` scaled seconds run as a routine on the Scheduler's object.
    TimerHandle AddCoroutineTimeout(float t, std::function<void()> action);
    // The timer with the handle's id, or null.
    ITimer* GetTimer(TimerHandle handle) const;
    // Stops a routine delay and forgets the timer; unknown or missing handles are ignored.
    void RemoveTimer(TimerHandle handle);
    std::size_t Count() const { return timers.size(); }

    // The per-frame pass (called from Update).
    void Tick();

    void Awake() override;
    void Update() override { Tick(); }

  private:
    struct Slot {
        std::unique_ptr<ITimer> timer;
        bool removed = false;
        bool routine = false;  // a routine delay: nothing to do in the pass
    };
    TimerHandle Enter(std::unique_ptr<ITimer> timer, bool routine);

    std::unordered_map<std::uint32_t, std::unique_ptr<Slot>> timers;
    std::vector<Slot*> _snapshot;  // the timers the pass visits
    bool _snapshotStale = true;    // a timer came or went since it was taken
    // Routine delays ended since the last pass (their routines count them).
    std::shared_ptr<std::size_t> _routinesEnded = std::make_shared<std::size_t>(0);
    std::vector<std::unique_ptr<Slot>> _removed;  // removed during a pass, freed after it
    bool _inPass = false;
};

}  // namespace ZRKit
