/*
 * Hands out ids from one counter, so handles stay distinct until ResetCounter, after which old
 * handles can equal new ones.
 */
#include "kit/timer/TimerHandle.h"

namespace ZRKit {
namespace {
std::uint32_t g_nextId = 1;
}

TimerHandle TimerHandle::Create() {
    return FromId(g_nextId++);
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
    g_nextId = 1;
}

}  // namespace ZRKit
