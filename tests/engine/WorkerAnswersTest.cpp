// Worker threads' answers reach the main thread at a frame fixed by the game's own time when
// the run is headless or recorded (a worker that answers at once or late makes no difference),
// at the frame a record says when it is replayed, and at once in a window.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/WorkerAnswers.h"

using engine::Engine;
using engine::HandoffMode;
using engine::WorkerAnswers;

namespace {

// What the main thread takes from the answers: each answer's number, at the frame it reads it
// (as the kit's main-thread queue does, in the frame's Update).
struct Inbox {
    std::mutex lock;
    std::vector<int> arrived;                          // written by the workers
    std::vector<std::pair<std::uint64_t, int>> taken;  // (frame, answer), main thread
    std::atomic<bool> onMain{false};

    void Take(std::uint64_t frame) {
        std::lock_guard guard(lock);
        for (int a : arrived)
            taken.emplace_back(frame, a);
        arrived.clear();
    }
};

struct Counts final : engine::SessionListener {
    std::vector<int> batches;
    void OnFrame(float) override {}
    void OnInput(const engine::InputRecord&, bool) override {}
    void OnPause(bool, bool) override {}
    void OnClockMove(engine::ClockMove, double) override {}
    void OnWorkerAnswers(int count) override { batches.push_back(count); }
};

}  // namespace

TEST(WorkerAnswers, HeadlessAnswersArriveInTheFrameAfterTheyWereAskedEveryTime) {
    for (int run = 0; run < 10; ++run) {
        Engine engine;  // headless: lockstep
        WorkerAnswers& answers = engine.Service<WorkerAnswers>();
        ASSERT_EQ(answers.mode(), HandoffMode::Lockstep);
        Counts counts;
        engine.SetSessionListener(&counts);
        Inbox inbox;
        const std::thread::id main = std::this_thread::get_id();
        auto ask = [&](int n) {
            answers.Post([&inbox, main, n] {
                if (std::this_thread::get_id() == main) inbox.onMain = true;
                std::lock_guard guard(inbox.lock);
                inbox.arrived.push_back(n);
            });
        };
        auto frame = [&] {
            engine.Frame(1.0f / 60);
            inbox.Take(engine.frameCount());
        };
        ask(1);
        ask(2);
        frame();  // frame 1
        ask(3);
        frame();  // frame 2
        frame();  // frame 3: nothing asked
        using Taken = std::vector<std::pair<std::uint64_t, int>>;
        EXPECT_EQ(inbox.taken, (Taken{{1, 1}, {1, 2}, {2, 3}})) << "run " << run;
        EXPECT_EQ(counts.batches, (std::vector<int>{2, 1}));
        EXPECT_FALSE(inbox.onMain);
        engine.SetSessionListener(nullptr);
    }
}

TEST(WorkerAnswers, AReplayHandsOverOnlyWhatTheRecordReleasesAndInOrder) {
    Engine engine;
    WorkerAnswers& answers = engine.Service<WorkerAnswers>();
    answers.SetMode(HandoffMode::Replay);
    std::vector<int> ran;
    std::mutex lock;
    for (int n = 1; n <= 3; ++n)
        answers.Post([&, n] {
            std::lock_guard guard(lock);
            ran.push_back(n);
        });
    engine.Frame(0.1f);
    EXPECT_TRUE(ran.empty());
    answers.Release(2);
    engine.Frame(0.1f);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    engine.Frame(0.1f);
    EXPECT_EQ(answers.pending(), 1u);
    answers.Release(1);
    engine.Frame(0.1f);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(WorkerAnswers, FreeAnswersRunAtOnceOnAWorkerInOrder) {
    Engine engine;
    WorkerAnswers& answers = engine.Service<WorkerAnswers>();
    answers.SetMode(HandoffMode::Free);
    std::vector<int> ran;
    std::mutex lock;
    for (int n = 1; n <= 5; ++n)
        answers.Post([&, n] {
            std::lock_guard guard(lock);
            ran.push_back(n);
        });
    engine.workers().WaitIdle();  // no frame needed
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4, 5}));
}
