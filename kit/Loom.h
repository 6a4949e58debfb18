// The main-thread queue, one per engine: worker threads hand actions to the main thread, which
// runs them on the next frame (or on the first frame at least `time` scaled seconds later).
// Queue calls are safe from any thread the engine is current on (its main thread, its workers,
// a thread under an Engine::ThreadScope); from another, the action is dropped with an error;
// actions run outside the locks, so an action may queue more (next frame). The Loom object is
// created on the main thread at start-up (Initialize) before any worker queues work.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace ZRKit {

class Loom : public engine::Component {
  public:
    static constexpr int maxThreads = 8;

    // The live instance (Initialize first; main thread).
    static Loom* Current();
    // Creates the "Loom" object if none exists yet (main thread).
    static void Initialize();

    static void QueueOnMainThread(std::function<void()> action) {
        QueueOnMainThread(std::move(action), 0);
    }
    // Any thread. With `time` > 0 the action runs on the first frame whose scaled time is at
    // least `time` seconds after now.
    static void QueueOnMainThread(std::function<void()> action, float time);
    // Runs `action` on the worker pool (at most maxThreads at once); an exception it throws is
    // caught and dropped.
    static void RunAsync(std::function<void()> action);
    static int NumThreads();

    void Awake() override;
    void OnDisable() override;
    void Update() override;

  private:
    struct Delayed {
        double due;
        std::function<void()> action;
    };
    std::mutex _actionsLock, _delayedLock;
    std::vector<std::function<void()>> _actions, _currentActions;
    std::vector<Delayed> _delayed, _currentDelayed;
};

}  // namespace ZRKit
