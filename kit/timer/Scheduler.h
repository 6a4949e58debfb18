// The one driver of every frame timer of the game. Components reach it through their
// ZRObjectScheduler (ZRBehavior::AddTimeout and friends), never directly.
//
// Each frame the Scheduler updates a snapshot of its timers; timers created during the pass are
// first updated on the next frame, timers removed during the pass are not updated again, and
// ended timers are dropped. The order within a frame is unspecified.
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
    };
    TimerHandle Enter(std::unique_ptr<ITimer> timer);

    std::unordered_map<std::uint32_t, std::unique_ptr<Slot>> timers;
    std::vector<Slot*> _snapshot;                  // reused every frame
    std::vector<std::unique_ptr<Slot>> _removed;   // removed during a pass, freed after it
    bool _inPass = false;
};

}  // namespace ZRKit
