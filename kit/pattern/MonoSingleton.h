// Scene-wide managers that find or create themselves.
//
// Instance(): the one T of the loaded scenes; else the first T under the active scene's roots
// (inactive ones included); else a new object "<full type name> (Singleton)" that survives
// scene loads. Once the application quits or the instance is destroyed, Instance() returns null
// with a warning for the rest of the run: a destroyed manager is never recreated.
// The thread of its engine only. Subclasses that override OnDestroy or OnApplicationQuit call the
// base.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "kit/Log.h"
#include "kit/TypeName.h"
#include "kit/ZRBehavior.h"
#include "kit/pattern/SingletonState.h"

namespace ZRKit::Pattern {

template <class T>
class MonoSingleton : public ZRBehavior {
  public:
    static T* Instance() {
        State& s = state();
        if (s.Closed()) return nullptr;
        T* created = nullptr;
        {
            std::lock_guard lock(s.m_Lock);
            if (!s.mInstance) s.mInstance = FindOrCreate(created);
        }
        State::Wake(created);
        return s.mInstance.Get();
    }

    // The instance if one is known and alive, without searching, creating or logging (null
    // with no engine running).
    static T* Existing() {
        State* s = State::Find();
        return !s || s->_mShuttingDown ? nullptr : s->mInstance.Get();
    }

    static bool IsShuttingDown() {
        State* s = State::Find();
        return s && s->_mShuttingDown;
    }

    void OnDestroy() override {
        ZRBehavior::OnDestroy();
        State& s = state();
        if (!s.mInstance || s.mInstance.Get() == static_cast<T*>(this)) s._mShuttingDown = true;
    }

    void OnApplicationQuit() override { state()._mShuttingDown = true; }

  private:
    using State = SingletonState<T>;
    static State& state() { return State::Get(); }

    // The instance found in the scenes, else a new one, still asleep, in `created`.
    static T* FindOrCreate(T*& created) {
        auto& engine = engine::Engine::Current();
        if (T* found = engine.scenes().FindObjectOfType<T>()) return found;
        if (engine::Scene* active = engine.scenes().activeScene()) {
            Log::Info("从活跃场景" + active->name() + "搜索");
            for (auto& root : active->roots())
                if (T* found = root->GetComponentInChildren<T>(true)) return found;
        }
        created = &state().CreateAsleep();
        Log::Info("Instance " + created->gameObject().name);
        return created;
    }
};

}  // namespace ZRKit::Pattern
