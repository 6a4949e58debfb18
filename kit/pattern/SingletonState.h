// The static state of one singleton type for one run: a new engine starts with a fresh one,
// so a manager destroyed in an earlier run (or test) does not shadow the next.
#pragma once

#include <cstdint>
#include <mutex>

#include "engine/Engine.h"
#include "engine/Ref.h"

namespace ZRKit::Pattern {

template <class T>
struct SingletonState {
    std::uint64_t generation = 0;
    bool _mShuttingDown = false;
    std::mutex m_Lock;
    engine::Ref<T> mInstance;

    static SingletonState& Get() {
        static SingletonState s;
        if (s.generation != engine::Engine::Generation()) {
            s.generation = engine::Engine::Generation();
            s._mShuttingDown = false;
            s.mInstance.Reset();
        }
        return s;
    }
};

}  // namespace ZRKit::Pattern
