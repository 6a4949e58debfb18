// Names a timer of the Scheduler. Ids come from the current engine's counter, starting at 1 for
// a run and shared by its timeouts, intervals and delays (another engine counts its own). A
// default-constructed handle is "missing" (false); Dispose() keeps the handle present but makes it
// stand for no timer.
#pragma once

#include <cstdint>

#include "engine/Routine.h"

namespace ZRKit {

class TimerHandle {
  public:
    static constexpr std::uint32_t NoTimer = 0xFFFFFFFFu;

    TimerHandle() = default;  // a missing handle

    // A new handle with the next id.
    static TimerHandle Create();
    // A new handle with the next id that stands for a running routine.
    static TimerHandle Create(engine::RoutineHandle co);
    // A present handle with `id`; the counter is not touched.
    static TimerHandle FromId(std::uint32_t id);
    // Restarts the current engine's id counter at 1 (a new run).
    static void ResetCounter();

    std::uint32_t id() const { return _id; }
    bool IsCoroutine() const { return static_cast<bool>(_co); }
    engine::RoutineHandle Co() const { return _co; }

    // True when the handle exists; the id is not examined.
    explicit operator bool() const { return _present; }
    bool operator==(const TimerHandle& other) const {
        if (!_present || !other._present) return _present == other._present;
        return _id == other._id;
    }
    bool operator==(std::uint32_t id) const { return _present && _id == id; }
    void Dispose() { _id = NoTimer; }

  private:
    bool _present = false;
    std::uint32_t _id = NoTimer;
    engine::RoutineHandle _co;
};

}  // namespace ZRKit
