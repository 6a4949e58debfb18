/*
 * Moves posted jobs to the engine's worker pool in posting order, by one of two routes. In Free
 * mode Post itself starts a drain on a worker; in the other modes jobs wait in `pending` until
 * HandOver, hooked into the Input phase, sends a batch and blocks until it has run. Both routes
 * share the mutex and queues in Shared.
 */
#include "engine/WorkerAnswers.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

// Work sent to the pool captures its own shared_ptr to this, so the queues and the mutex outlive
// the WorkerAnswers if a worker is still using them.
struct WorkerAnswers::Shared {
    std::mutex lock;
    std::condition_variable done;
    std::deque<std::function<void()>> pending;  // posted, not handed over (Lockstep, Replay)
    std::deque<std::function<void()>> free;     // Free: handed to the draining worker
    bool draining = false;                      // Free: a worker drains `free`
    bool batchRunning = false;                  // a handed-over batch runs on a worker
};

namespace {

void RunJob(std::function<void()>& job) {
    try {
        job();
    } catch (const std::exception& e) {
        log::Error(std::string("a worker's answer failed: ") + e.what());
    }
}

}  // namespace

WorkerAnswers::WorkerAnswers(Engine& engine)
    : _engine(engine),
      _mode(engine.headless() ? HandoffMode::Lockstep : HandoffMode::Free),
      _shared(std::make_shared<Shared>()),
      _hook(engine.AddPhaseHook(FramePhase::Input, HookOrder::WorkerAnswers,
                                [this](float) { HandOver(); })) {}

WorkerAnswers::~WorkerAnswers() = default;

WorkerAnswers& WorkerAnswers::Get() {
    return Engine::Current().Service<WorkerAnswers>();
}

void WorkerAnswers::SetMode(HandoffMode mode) {
    _mode = mode;
}

std::size_t WorkerAnswers::pending() const {
    std::lock_guard guard(_shared->lock);
    return _shared->pending.size();
}

void WorkerAnswers::Post(std::function<void()> job) {
    auto shared = _shared;
    std::unique_lock guard(shared->lock);
    if (_mode != HandoffMode::Free) {
        shared->pending.push_back(std::move(job));
        return;
    }
    shared->free.push_back(std::move(job));
    // One drain at a time keeps the posting order even though the pool may have several threads;
    // the running drain will pick this job up.
    if (shared->draining) return;
    shared->draining = true;
    guard.unlock();
    _engine.workers().Submit([shared] {
        for (;;) {
            std::function<void()> next;
            {
                std::lock_guard g(shared->lock);
                // The emptiness test and the clearing of `draining` happen under one lock. A Post
                // therefore either is seen by this drain or starts a new one, and no job is left
                // behind.
                if (shared->free.empty()) {
                    shared->draining = false;
                    return;
                }
                next = std::move(shared->free.front());
                shared->free.pop_front();
            }
            // Runs without the lock, so a job may call Post itself.
            RunJob(next);
        }
    });
}

void WorkerAnswers::HandOver() {
    if (_mode == HandoffMode::Free) return;
    auto shared = _shared;
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard guard(shared->lock);
        std::size_t count = shared->pending.size();
        if (_mode == HandoffMode::Replay) {
            // With 5 pending and 3 owed, 3 go now and 2 stay queued. With 2 pending and 3 owed, 2
            // go and the 1 still owed carries over to a later frame.
            count = std::min(count, static_cast<std::size_t>(std::max(0L, _owed)));
            _owed -= static_cast<long>(count);
        }
        // The batch is taken out before it runs, so a job posted by one of its jobs waits for a
        // later frame.
        for (std::size_t i = 0; i < count; ++i) {
            batch.push_back(std::move(shared->pending.front()));
            shared->pending.pop_front();
        }
        if (batch.empty()) return;
        shared->batchRunning = true;
    }
    if (SessionListener* listener = _engine.sessionListener())
        listener->OnWorkerAnswers(static_cast<int>(batch.size()));
    // The answers run on a worker thread, as an SDK's do; the main thread waits for them.
    _engine.workers().Submit([shared, batch = std::move(batch)]() mutable {
        for (auto& job : batch)
            RunJob(job);
        std::lock_guard guard(shared->lock);
        shared->batchRunning = false;
        shared->done.notify_all();
    });
    std::unique_lock guard(shared->lock);
    shared->done.wait(guard, [&] { return !shared->batchRunning; });
}

}  // namespace engine
