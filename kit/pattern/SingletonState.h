// The state of one singleton type in one engine: a service of the current engine, so every
// engine (a run, a test, a thread of the balance lab) starts with a fresh one, and a manager
// destroyed in an earlier run does not shadow the next.
#pragma once

#include <mutex>
#include <string>

#include "engine/Engine.h"
#include "engine/Ref.h"
#include "kit/Log.h"
#include "kit/TypeName.h"

namespace ZRKit::Pattern {

template <class T>
struct SingletonState {
    explicit SingletonState(engine::Engine&) {}

    bool _mShuttingDown = false;
    std::mutex m_Lock;
    engine::Ref<T> mInstance;

    // The current engine's state (made on first use); throws std::logic_error with no engine.
    static SingletonState& Get() { return engine::Engine::Current().Service<SingletonState>(); }
    // The current engine's state if it has one yet, else null (no engine, or none made).
    static SingletonState* Find() {
        return engine::Engine::HasCurrent()
                   ? engine::Engine::Current().FindService<SingletonState>()
                   : nullptr;
    }

    // True, with a warning, once the singleton has shut down: Instance() then gives nothing.
    bool Closed() const {
        if (!_mShuttingDown) return false;
        Log::Warning("[Singleton] Instance '" + FullTypeName<T>() +
                     "' already destroyed. Returning null.");
        return true;
    }

    // A new T on an inactive object "<full type name> (Singleton)" that survives scene loads,
    // known as the instance from now on. The caller wakes it with Wake() once it has let go of
    // m_Lock, so an Awake that asks for Instance() gets it instead of waiting on the lock.
    T& CreateAsleep() {
        auto& engine = engine::Engine::Current();
        auto& object = engine.CreateObject(FullTypeName<T>() + " (Singleton)");
        object.SetActive(false);
        T& created = object.template AddComponent<T>();
        mInstance = engine::Ref<T>(created);
        engine.scenes().DontDestroyOnLoad(object);
        return created;
    }

    // Wakes an instance made by CreateAsleep (Awake, OnEnable). Outside m_Lock.
    static void Wake(T* created) {
        if (created) created->gameObject().SetActive(true);
    }
};

}  // namespace ZRKit::Pattern
