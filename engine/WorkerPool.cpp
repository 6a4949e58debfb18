/*
 * Runs queued work on a fixed set of threads that all loop in Run, sharing one queue under one
 * mutex. Submit wakes one thread, WaitIdle sleeps until nothing is queued or running, and the
 * destructor lets the queue drain before joining.
 */
#include "engine/WorkerPool.h"

#include "engine/Log.h"

namespace engine {

WorkerPool::WorkerPool(unsigned threads, std::function<void()> threadStart) {
    // With no thread at all, submitted work would never run.
    if (threads == 0) threads = 1;
    for (unsigned i = 0; i < threads; ++i)
        _threads.emplace_back([this, threadStart] {
            if (threadStart) threadStart();
            Run();
        });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (auto& t : _threads)
        t.join();
}

void WorkerPool::Submit(std::function<void()> work) {
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(work));
    }
    _wake.notify_one();
}

void WorkerPool::WaitIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _queue.empty() && _busy == 0; });
}

void WorkerPool::Run() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_queue.empty()) return;  // stopping and drained
            work = std::move(_queue.front());
            _queue.pop_front();
            // Counted under the same lock as the pop, so WaitIdle can't see an empty queue while
            // an item is in hand but not yet counted.
            ++_busy;
        }
        try {
            work();
        } catch (const std::exception& e) {
            log::Exception(e);
        } catch (...) {
            log::Error("worker: unknown exception");
        }
        {
            std::lock_guard lock(_mutex);
            --_busy;
        }
        _idle.notify_all();
    }
}

}  // namespace engine
