// Answers that worker threads owe the main thread (an SDK's callbacks), handed over at a frame
// the game's own time fixes, so a scripted or recorded run plays the same on any machine.
// Post(job) runs `job` on a worker thread, jobs one after another in the order posted; what a
// job hands the main thread (the kit's main-thread queue) arrives in the frame its batch was
// handed over in:
//   - Lockstep (headless and recorded runs): at the start of each frame (before the Input
//     phase's pointer events) every job posted until then runs on a worker while the main
//     thread waits for it, so its answer reaches this frame however fast the machine is.
//   - Replay (a record played back): only as many jobs as the record says (Release) are handed
//     over, at the frame it says.
//   - Free (a window without a record): each job goes to a worker at once, as a device's SDK
//     answers, and arrives when it arrives.
// The session listener hears each batch handed over (OnWorkerAnswers), so a record writes it
// down. One per engine (Engine::Service).
//
//   engine::WorkerAnswers::Get().Post([listener] { listener->OnLoaded(); });
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/PhaseHook.h"

namespace engine {

class Engine;

enum class HandoffMode { Free, Lockstep, Replay };

class WorkerAnswers {
  public:
    // Lockstep when the engine is headless, else Free.
    explicit WorkerAnswers(Engine& engine);
    ~WorkerAnswers();
    // The answers of the current engine.
    static WorkerAnswers& Get();

    void SetMode(HandoffMode mode);
    HandoffMode mode() const { return _mode; }
    // Queues `job` for a worker thread. Any thread.
    void Post(std::function<void()> job);
    // Replay: `count` more jobs are handed over at the start of the next frame (main thread).
    void Release(int count) { _owed += count; }
    // Jobs posted and not handed over yet.
    std::size_t pending() const;

  private:
    struct Shared;  // the queue, shared with the workers that drain it
    void HandOver();

    Engine& _engine;
    HandoffMode _mode;
    std::shared_ptr<Shared> _shared;
    long _owed = 0;  // Replay: jobs the record hands over at the next frame
    PhaseHook _hook;
};

}  // namespace engine
