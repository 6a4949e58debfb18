// The engine: owns the scenes, the frame loop, time, the device clock, the random generator,
// the routines and the worker pool. One Engine is current at a time (Engine::Current()).
//
// One Frame(dt) does, in order:
//   1. Input phase hooks (pointer events, then the animations' poses are taken off).
//   2. Pending Awake (objects activated late) and Start of components not yet started.
//   3. Update of every active, enabled component, in creation order.
//   4. Routines.
//   5. Animate phase hooks (tweens, animations, pools, sound).
//   6. Render phase hooks.
//   7. End-of-frame routines.
//   8. Deferred destroys, then a pending scene load.
// Hooks of a phase run in their declared order (engine/PhaseHook.h). Nothing else loops.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/PhaseHook.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/WorkerPool.h"

namespace engine {

struct EngineOptions {
    bool headless = true;          // no window; frames are stepped by the caller
    std::uint64_t seed = 0;        // the random generator's seed
    std::unique_ptr<Clock> clock;  // default: a ManualClock when headless, else SystemClock
    unsigned workerThreads = 2;
};

class Engine {
  public:
    explicit Engine(EngineOptions options = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    // Destroys every scene object (OnDisable, OnDestroy), then the services.
    ~Engine();

    static Engine& Current();
    static bool HasCurrent();
    // Counts engines created in this process; statics keyed to a run compare it.
    static std::uint64_t Generation();

    // Runs one frame of `dt` unscaled seconds (see the order above).
    void Frame(float dt);

    bool headless() const { return headless_; }
    Clock& clock() { return *clock_; }
    Random& random() { return random_; }
    WorkerPool& workers() { return *workers_; }
    SceneManager& scenes() { return scenes_; }

    // Creates a root object in the scene being built, else the active scene.
    GameObject& CreateObject(std::string name);
    // Destroys `object` (with its subtree) at the end of this frame; `delay` seconds later when
    // positive (scaled time).
    void Destroy(GameObject& object, float delay = 0);
    void Destroy(Component& component);

    // The application goes to the background (true) or returns (false): every component gets
    // OnApplicationPause. While paused, the caller runs no frames.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    // Sends OnApplicationQuit to every component and asks the loop to stop.
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    // Adds a hook run every frame in `phase` at `order` (see engine/PhaseHook.h); it runs
    // until the returned handle goes out of scope.
    [[nodiscard]] PhaseHook AddPhaseHook(FramePhase phase, int order,
                                         std::function<void(float dt)> hook);

    // The engine's one instance of the service T (tween runner, input, text cache, ...),
    // created on first use as T(Engine&) and destroyed with the engine, after the scenes.
    // A service may add phase hooks in its constructor.
    template <class T>
    T& Service() {
        for (auto& s : services_)
            if (s.type == std::type_index(typeid(T))) return *static_cast<T*>(s.ptr.get());
        auto owned = std::make_unique<T>(*this);
        T& ref = *owned;
        services_.push_back({std::type_index(typeid(T)),
                             std::unique_ptr<void, void (*)(void*)>(
                                 owned.release(), [](void* p) { delete static_cast<T*>(p); })});
        return ref;
    }
    template <class T>
    T* FindService() {
        for (auto& s : services_)
            if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.ptr.get());
        return nullptr;
    }

    RoutineHandle StartRoutine(Component& host, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutines(const Component& host);
    bool IsRoutineRunning(RoutineHandle handle) const;

    // Time (also through the static Time accessors).
    float deltaTime() const { return dt_; }
    float unscaledDeltaTime() const { return unscaledDt_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const { return clock_->Monotonic() - startMonotonic_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    std::uint64_t frameCount() const { return frameCount_; }

    // Called by GameObject/Component; not for game code.
    void Register(Component& component);
    void Unregister(Component& component);
    bool wakingSuspended() const { return scenes_.building_ != nullptr; }

  private:
    struct RunningRoutine {
        RoutineHandle handle;
        Ref<Component> host;
        const Component* hostPtr = nullptr;
        Routine routine;
        std::uint64_t startFrame = 0;
        bool stopped = false;
    };
    struct Hook {
        int id;
        FramePhase phase;
        int order;
        std::function<void(float)> fn;
        bool removed = false;
    };
    struct ServiceSlot {
        std::type_index type;
        std::unique_ptr<void, void (*)(void*)> ptr;
    };
    struct DelayedDestroy {
        Ref<GameObject> object;
        double due;
    };

    static void Wake(GameObject& object);
    friend class PhaseHook;
    void RemovePhaseHook(int id);
    void InsertHook(std::unique_ptr<Hook> hook);
    void RunHooks(FramePhase phase);
    void StartPending();
    void UpdateComponents();
    void StepRoutines(bool endOfFrame);
    void FlushDestroys();
    void RunPendingLoads();
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void TearDownScene(Scene& scene);
    void BuildScene(const std::string& name, SceneManager::Builder& builder);
    void CompactRegistry();

    bool headless_;
    std::unique_ptr<Clock> clock_;
    Random random_;
    std::unique_ptr<WorkerPool> workers_;
    SceneManager scenes_;

    std::vector<Component*> registry_;  // creation order; null for removed
    std::size_t registryHoles_ = 0;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    std::uint64_t nextRoutineId_ = 1;
    std::vector<std::unique_ptr<Hook>> hooks_;         // by phase, order, then id
    std::vector<std::unique_ptr<Hook>> pendingHooks_;  // added while hooks run
    bool runningHooks_ = false;
    std::vector<ServiceSlot> services_;
    int nextHookId_ = 1;

    float dt_ = 0, unscaledDt_ = 0, timeScale_ = 1;
    double time_ = 0, unscaledTime_ = 0, startMonotonic_ = 0;
    std::uint64_t frameCount_ = 0;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool tearingDown_ = false;
    Engine* previous_ = nullptr;
};

// Shortcuts on the current engine.
inline GameObject& CreateObject(std::string name) {
    return Engine::Current().CreateObject(std::move(name));
}
inline void Destroy(GameObject& object, float delay = 0) {
    Engine::Current().Destroy(object, delay);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Engine::Current().scenes().FindObjectOfType<T>(includeInactive);
}

}  // namespace engine
