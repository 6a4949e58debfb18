#include "kit/timer/TimerHandle.h"

#include "kit/pattern/PerEngine.h"

namespace ZRKit {
namespace {

// The next id of the current engine's timers (each game counts its own).
struct NextId {
    std::uint32_t value = 1;
};

std::uint32_t& nextId() {
    return PerEngine<NextId>().value;
}

}  // namespace

TimerHandle TimerHandle::Create() {
    return FromId(nextId()++);
}

TimerHandle TimerHandle::Create(engine::RoutineHandle co) {
    TimerHandle h = Create();
    h._co = co;
    return h;
}

TimerHandle TimerHandle::FromId(std::uint32_t id) {
    TimerHandle h;
    h._present = true;
    h._id = id;
    return h;
}

void TimerHandle::ResetCounter() {
    nextId() = 1;
}

}  // namespace ZRKit
