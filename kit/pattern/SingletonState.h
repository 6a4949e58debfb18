// The static state of one singleton type for one run: a new engine starts with a fresh one,
// so a manager destroyed in an earlier run (or test) does not shadow the next.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "engine/Engine.h"
#include "engine/Ref.h"
#include "kit/Log.h"
#include "kit/TypeName.h"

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

    // True, with a warning, once the singleton has shut down: Instance() then gives nothing.
    bool Closed() const {
        if (!_mShuttingDown) return false;
        Log::Warning("[Singleton] Instance '" + FullTypeName<T>() +
                     "' already destroyed. Returning null.");
        return true;
    }

    // A new T on an object "<full type name> (Singleton)" that survives scene loads. It is
    // known as the instance before it wakes, so its Awake may use Instance().
    T& CreatePersistent() {
        auto& engine = engine::Engine::Current();
        auto& object = engine.CreateObject(FullTypeName<T>() + " (Singleton)");
        object.SetActive(false);
        T& created = object.template AddComponent<T>();
        mInstance = engine::Ref<T>(created);
        engine.scenes().DontDestroyOnLoad(object);
        object.SetActive(true);
        return created;
    }
};

}  // namespace ZRKit::Pattern
