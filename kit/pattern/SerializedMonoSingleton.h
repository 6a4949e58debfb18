// A MonoSingleton variant for components placed in scenes: found in the loaded scenes or
// created; shut down only when the application quits.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "kit/Log.h"
#include "kit/TypeName.h"
#include "kit/ZRBehavior.h"
#include "kit/pattern/SingletonState.h"

namespace ZRKit::Pattern {

template <class T>
class SerializedMonoSingleton : public ZRBehavior {
public:
    static T* Instance() {
        State& s = state();
        if (s._mShuttingDown) {
            Log::Warning("[Singleton] Instance '" + FullTypeName<T>() +
                         "' already destroyed. Returning null.");
            return nullptr;
        }
        std::lock_guard lock(s.m_Lock);
        if (!s.mInstance) {
            auto& engine = engine::Engine::Current();
            if (T* found = engine.scenes().FindObjectOfType<T>()) {
                s.mInstance = engine::Ref<T>(found);
            } else {
                auto& object = engine.CreateObject(FullTypeName<T>() + " (Singleton)");
                object.SetActive(false);
                s.mInstance = engine::Ref<T>(object.template AddComponent<T>());
                engine.scenes().DontDestroyOnLoad(object);
                object.SetActive(true);
            }
        }
        return s.mInstance.Get();
    }

    void OnApplicationQuit() override { state()._mShuttingDown = true; }

private:
    using State = SingletonState<T>;
    static State& state() { return State::Get(); }
};

}  // namespace ZRKit::Pattern
