// State of which each engine has its own: PerEngine<T>() is the current engine's one T
// (value-initialised on first use, destroyed with the engine). For what would otherwise be a
// process-wide static: every engine (a run, a test, a balance-lab thread) starts fresh, and two
// engines never share it. `Tag` tells apart two slots of the same type.
//
//   struct Counts { int taps = 0; };
//   ++ZRKit::PerEngine<Counts>().taps;
#pragma once

#include "engine/Engine.h"

namespace ZRKit {

template <class T, class Tag = T>
struct PerEngineSlot {
    explicit PerEngineSlot(engine::Engine&) {}
    T value{};
};

// Throws std::logic_error when no engine is running on this thread.
template <class T, class Tag = T>
T& PerEngine() {
    return engine::Engine::Current().Service<PerEngineSlot<T, Tag>>().value;
}

// The current engine's T if it made one, else null (also with no engine running).
template <class T, class Tag = T>
T* FindPerEngine() {
    if (!engine::Engine::HasCurrent()) return nullptr;
    auto* slot = engine::Engine::Current().FindService<PerEngineSlot<T, Tag>>();
    return slot ? &slot->value : nullptr;
}

}  // namespace ZRKit
