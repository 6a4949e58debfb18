/*
 * Carries work between threads: RunAsync sends jobs to the engine's worker pool, and
 * QueueOnMainThread brings actions back for Update to run. The per-engine state holds the pointer
 * to the live Loom, while the queues belong to the component itself. Where both are needed, the
 * state lock is taken before a queue lock, and that order must be kept to avoid deadlock.
 */
#include "kit/Loom.h"

#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "kit/Log.h"
#include "kit/pattern/PerEngine.h"

namespace ZRKit {
namespace {

// The queue's state in one engine (a new engine starts without a queue). Workers reach it
// through their engine, which is current on them.
struct LoomState {
    std::mutex lock;  // guards current and initialized
    Loom* current = nullptr;
    bool initialized = false;
    std::atomic<double> scaledTime{0};  // the main thread's time, readable from workers
    // Jobs submitted and not yet finished, including those still waiting for a worker.
    std::atomic<int> numThreads{0};
};

LoomState& state() {
    return PerEngine<LoomState>();
}

}  // namespace

Loom* Loom::Current() {
    Initialize();
    if (!engine::Engine::HasCurrent()) return nullptr;
    LoomState& s = state();
    std::lock_guard lock(s.lock);
    return s.current;
}

void Loom::Initialize() {
    if (!engine::Engine::HasCurrent()) return;
    auto& s = state();
    {
        std::lock_guard lock(s.lock);
        if (s.initialized) return;
        s.initialized = true;
    }
    // The state lock is released by now because Awake takes it too, and a std::mutex cannot be
    // locked twice by one thread.
    auto& object = engine::Engine::Current().CreateObject("Loom");
    object.AddComponent<Loom>();
    engine::Engine::Current().scenes().DontDestroyOnLoad(object);
}

void Loom::Awake() {
    auto& s = state();
    std::lock_guard lock(s.lock);
    s.current = this;
    s.initialized = true;
    s.scaledTime = engine::Time::time();
}

void Loom::OnDisable() {
    auto& s = state();
    std::lock_guard lock(s.lock);
    // An older instance being disabled must not clear the pointer of a newer one that has since
    // run Awake.
    if (s.current == this) s.current = nullptr;
}

void Loom::QueueOnMainThread(std::function<void()> action, float time) {
    // Looks the state up without creating it, so a call made before Initialize ends in the error
    // below.
    LoomState* found = engine::Engine::HasCurrent() ? FindPerEngine<LoomState>() : nullptr;
    if (!found) {
        Log::Error("Loom: no main-thread queue is running; an action was dropped");
        return;
    }
    LoomState& s = *found;
    // Held until the push is done, so OnDisable cannot clear the pointer between the null check
    // and the use of loom.
    std::lock_guard lock(s.lock);
    Loom* loom = s.current;
    if (!loom) {
        // Work queued before the queue exists would be lost without a trace.
        Log::Error("Loom: no main-thread queue is running; an action was dropped");
        return;
    }
    if (time == 0) {
        std::lock_guard l(loom->_actionsLock);
        loom->_actions.push_back(std::move(action));
    } else {
        std::lock_guard l(loom->_delayedLock);
        // Workers use the time stored by the last Update: at 12.5 with a delay of 2, the action is
        // due at 14.5.
        loom->_delayed.push_back({s.scaledTime.load() + time, std::move(action)});
    }
}

void Loom::RunAsync(std::function<void()> action) {
    Initialize();
    auto& s = state();
    // Blocks the caller, polling each millisecond, while eight or more jobs are unfinished.
    while (s.numThreads.load() >= maxThreads)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ++s.numThreads;
    engine::Engine::Current().workers().Submit([action = std::move(action), &s] {
        try {
            // An escaping exception would skip the decrement below and hold its slot for good.
            action();
        } catch (...) {
        }
        --s.numThreads;
    });
}

int Loom::NumThreads() {
    LoomState* s = FindPerEngine<LoomState>();
    return s ? s->numThreads.load() : 0;
}

void Loom::Update() {
    double now = engine::Time::time();
    state().scaledTime = now;
    {
        std::lock_guard l(_actionsLock);
        _currentActions.clear();
        // Swapping empties the queue under a short lock and lets the two vectors reuse their
        // storage.
        std::swap(_currentActions, _actions);
    }
    for (auto& a : _currentActions)
        a();
    _currentActions.clear();
    {
        std::lock_guard l(_delayedLock);
        _currentDelayed.clear();
        for (std::size_t i = 0; i < _delayed.size();) {
            // The small tolerance absorbs rounding in the sum. Due actions run in queue order, not
            // by due time: one due at 5.0 queued before one due at 4.9 runs first if both come up
            // at 5.1.
            if (_delayed[i].due <= now + 1e-9) {
                _currentDelayed.push_back(std::move(_delayed[i]));
                // The next element slides into slot i, so i stays put.
                _delayed.erase(_delayed.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }
    for (auto& d : _currentDelayed)
        d.action();
    _currentDelayed.clear();
}

}  // namespace ZRKit
