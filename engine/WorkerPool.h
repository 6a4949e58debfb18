// A small pool of worker threads for work that must not block the main thread (network
// exchanges). Results go back to the main thread through the kit's main-thread queue.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
  public:
    // `threadStart`, when given, runs first on each worker thread (the engine makes itself
    // current there, so work it submits reaches its own services).
    explicit WorkerPool(unsigned threads = 2, std::function<void()> threadStart = {});
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    // Finishes the queued work, then joins the threads.
    ~WorkerPool();

    // Queues `work`; an exception escaping it is caught and logged.
    void Submit(std::function<void()> work);
    // Blocks until every queued item has run (tests).
    void WaitIdle();

  private:
    void Run();

    std::mutex _mutex;
    std::condition_variable _wake, _idle;
    std::deque<std::function<void()>> _queue;
    unsigned _busy = 0;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace engine
