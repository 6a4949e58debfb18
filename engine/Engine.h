// The engine: owns the scenes, the frame loop, time, the device clock, the random generator,
// the routines and the worker pool. One Engine is current at a time on a thread
// (Engine::Current()): the newest alive one made there, or, on its worker threads, the engine
// that owns them.
//
// One Frame(dt) does, in order:
//   1. Input phase hooks (pointer events, then the animations' poses are taken off).
//   2. Start of components not yet started (those awake, active and enabled).
//   3. Update of every started, active, enabled component whose class has one, in creation
//      order. Both go through lists kept as components change (ComponentList), so a frame
//      visits no component with nothing to do.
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
#include <mutex>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Clock.h"
#include "engine/ComponentList.h"
#include "engine/GameObject.h"
#include "engine/PhaseHook.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/SessionListener.h"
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

    // This thread's engine (see above); Current() throws std::logic_error when there is none.
    static Engine& Current();
    static bool HasCurrent();
    // Makes `engine` current on this thread for the scope's life: a thread the engine did not
    // start (an SDK's callback thread) that hands work to the engine's game.
    class ThreadScope {
      public:
        explicit ThreadScope(Engine& engine);
        ~ThreadScope();
        ThreadScope(const ThreadScope&) = delete;
        ThreadScope& operator=(const ThreadScope&) = delete;

      private:
        Engine* _previous;
    };

    // Runs one frame of `dt` unscaled seconds (see the order above).
    void Frame(float dt);

    bool headless() const { return _headless; }
    Clock& clock() { return *_clock; }
    Random& random() { return _random; }
    WorkerPool& workers() { return *_workers; }
    SceneManager& scenes() { return _scenes; }

    // Creates a root object in the scene being built, else the active scene.
    GameObject& CreateObject(std::string name);
    // Destroys `object` (with its subtree) at the end of this frame; `delay` seconds later when
    // positive (scaled time).
    void Destroy(GameObject& object, float delay = 0);
    void Destroy(Component& component);

    // The application goes to the background (true) or returns (false): every component gets
    // OnApplicationPause. While paused, the caller runs no frames.
    void SetPaused(bool paused);
    bool paused() const { return _paused; }
    // Tells `listener` (null: nobody) of every frame, dispatched input, pause and clock move
    // from now on; it must outlive the engine or be unset first.
    void SetSessionListener(SessionListener* listener);
    SessionListener* sessionListener() const { return _sessionListener; }
    // A frame is running (Frame has not returned).
    bool inFrame() const { return _inFrame; }
    // Sends OnApplicationQuit to every component and asks the loop to stop.
    void Quit();
    bool quitRequested() const { return _quitRequested; }

    // Adds a hook run every frame in `phase` at `order` (see engine/PhaseHook.h); it runs
    // until the returned handle goes out of scope.
    [[nodiscard]] PhaseHook AddPhaseHook(FramePhase phase, int order,
                                         std::function<void(float dt)> hook);

    // The engine's one instance of the service T (tween runner, input, text cache, ...),
    // created on first use as T(Engine&) and destroyed with the engine, after the scenes.
    // A service may add phase hooks in its constructor. Finding one is safe from the engine's
    // worker threads too (what the service itself allows is the service's affair).
    template <class T>
    T& Service() {
        std::lock_guard lock(_servicesLock);
        if (T* found = FindLocked<T>()) return *found;
        auto owned = std::make_unique<T>(*this);
        T& ref = *owned;
        _services.push_back({std::type_index(typeid(T)),
                             std::unique_ptr<void, void (*)(void*)>(
                                 owned.release(), [](void* p) { delete static_cast<T*>(p); })});
        return ref;
    }
    template <class T>
    T* FindService() {
        std::lock_guard lock(_servicesLock);
        return FindLocked<T>();
    }

    RoutineHandle StartRoutine(Component& host, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutines(const Component& host);
    bool IsRoutineRunning(RoutineHandle handle) const;

    // Time (also through the static Time accessors).
    float deltaTime() const { return _dt; }
    float unscaledDeltaTime() const { return _unscaledDt; }
    double time() const { return _time; }
    double unscaledTime() const { return _unscaledTime; }
    double realtimeSinceStartup() const { return _clock->Monotonic() - _startMonotonic; }
    float timeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
    std::uint64_t frameCount() const { return _frameCount; }

    // Components alive, and the Update calls the last frame made.
    std::size_t componentCount() const { return _registry.size() - _registryHoles; }
    std::size_t lastFrameUpdates() const { return _lastFrameUpdates; }

    // Called by GameObject/Component; not for game code.
    void Register(Component& component);
    void Unregister(Component& component);
    // Puts `component` in or out of the Start and Update lists after its state changed
    // (enabled, awake, started, active in hierarchy, destroy requested).
    void Relist(Component& component);
    bool wakingSuspended() const { return _scenes._building != nullptr; }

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

    template <class T>
    T* FindLocked() {
        for (auto& s : _services)
            if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.ptr.get());
        return nullptr;
    }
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

    bool _headless;
    std::unique_ptr<Clock> _clock;
    Random _random;
    std::unique_ptr<WorkerPool> _workers;
    SceneManager _scenes;

    std::vector<Component*> _registry;  // creation order; null for removed
    std::size_t _registryHoles = 0;
    std::uint64_t _nextSequence = 1;
    ComponentList _pendingStarts;  // awake, active and enabled, not started
    ComponentList _updating;       // started, active and enabled, with an Update
    std::size_t _lastFrameUpdates = 0;
    std::vector<Ref<GameObject>> _destroyQueue;
    std::vector<Ref<Component>> _componentDestroyQueue;
    std::vector<DelayedDestroy> _delayedDestroys;
    std::vector<std::unique_ptr<RunningRoutine>> _routines;
    std::uint64_t _nextRoutineId = 1;
    std::vector<std::unique_ptr<Hook>> _hooks;         // by phase, order, then id
    std::vector<std::unique_ptr<Hook>> _pendingHooks;  // added while hooks run
    bool _runningHooks = false;
    std::vector<ServiceSlot> _services;
    // Held while a service is found or made (recursively: a constructor may ask for another).
    std::recursive_mutex _servicesLock;
    int _nextHookId = 1;

    float _dt = 0, _unscaledDt = 0, _timeScale = 1;
    double _time = 0, _unscaledTime = 0, _startMonotonic = 0;
    std::uint64_t _frameCount = 0;
    bool _paused = false;
    bool _inFrame = false;
    SessionListener* _sessionListener = nullptr;
    bool _quitRequested = false;
    bool _tearingDown = false;
    Engine* _previous = nullptr;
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
