// A MonoSingleton variant for components placed in scenes: found in the loaded scenes or
// created; shut down only when the application quits.
#pragma once

#include "engine/Engine.h"
#include "kit/ZRBehavior.h"
#include "kit/pattern/SingletonState.h"

namespace ZRKit::Pattern {

template <class T>
class SerializedMonoSingleton : public ZRBehavior {
  public:
    static T* Instance() {
        State& s = state();
        if (s.Closed()) return nullptr;
        T* created = nullptr;
        {
            std::lock_guard lock(s.m_Lock);
            if (!s.mInstance) {
                if (T* found = engine::Engine::Current().scenes().FindObjectOfType<T>())
                    s.mInstance = engine::Ref<T>(found);
                else
                    created = &s.CreateAsleep();
            }
        }
        State::Wake(created);  // outside the lock: its Awake may ask for Instance()
        return s.mInstance.Get();
    }

    void OnApplicationQuit() override { state()._mShuttingDown = true; }

  private:
    using State = SingletonState<T>;
    static State& state() { return State::Get(); }
};

}  // namespace ZRKit::Pattern
