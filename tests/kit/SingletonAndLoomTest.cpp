// Singletons that find or create themselves, and the main-thread queue.
#include <gtest/gtest.h>

#include <atomic>

#include "engine/testing/Driver.h"
#include "kit/Loom.h"
#include "kit/pattern/MonoSingleton.h"
#include "kit/timer/Scheduler.h"

using namespace ZRKit;
using engine::testkit::Driver;

namespace Game {
// Exercises singletons that are found in the scene or created on first request, and a queue that
// carries work from other threads to the main one. Each test owns a Driver, whose engine holds the
// state and whose steps make destruction and queued actions take effect. Placed is put in a scene
// by one test and created on demand by another, while the second type requests itself from inside
// Awake.
struct Placed : Pattern::MonoSingleton<Placed> {};
// A manager whose Awake reaches for its own instance (through code it calls, typically).
struct AsksForItselfOnWaking : Pattern::MonoSingleton<AsksForItselfOnWaking> {
    AsksForItselfOnWaking* seenOnWaking = nullptr;
    // Runs while the outer Instance call is still creating this object, so the nested call must
    // return this same object without creating a second one or blocking.
    void Awake() override { seenOnWaking = Instance(); }
};
}  // namespace Game

TEST(MonoSingletonTest, CreatesANamedPersistentObjectWhenNoneExists) {
    Driver driver;
    driver.engine().scenes().Register("s", [](engine::Scene&) {});
    driver.LoadScene("s");
    Scheduler* s = Scheduler::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gameObject().name, "ZRKit.Scheduler (Singleton)");
    EXPECT_TRUE(driver.Logged("ZR: Instance ZRKit.Scheduler (Singleton)"));
    driver.engine().scenes().Register("t", [](engine::Scene&) {});
    // Loading a second scene shows that the object does not go away with the scene it was created
    // in.
    driver.LoadScene("t");
    EXPECT_EQ(Scheduler::Instance(), s);  // survived the load
}

TEST(MonoSingletonTest, AnAwakeThatAsksForItsOwnInstanceGetsIt) {
    Driver driver;
    // The lock of the find-or-create is let go before the new object wakes: this returns.
    auto* created = Game::AsksForItselfOnWaking::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->seenOnWaking, created);
    EXPECT_EQ(Game::AsksForItselfOnWaking::Instance(), created);
}

TEST(MonoSingletonTest, FindsOnePlacedInTheSceneEvenWhenInactive) {
    Driver driver;
    driver.engine().scenes().Register("s", [](engine::Scene& scene) {
        auto& root = scene.CreateObject("Root");
        root.AddChild("Holder").AddComponent<Game::Placed>();
        // The component sits on a child of an inactive root, so a search limited to active objects
        // would miss it. The name "Holder" checked below proves it was found and not newly
        // created.
        root.SetActive(false);
    });
    driver.LoadScene("s");
    auto* found = Game::Placed::Instance();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->gameObject().name, "Holder");
    EXPECT_TRUE(driver.Logged("ZR: 从活跃场景s搜索"));
}

TEST(MonoSingletonTest, AfterQuitOrDestructionInstanceIsNullWithAWarning) {
    Driver driver;
    auto* placed = Game::Placed::Instance();
    ASSERT_NE(placed, nullptr);
    placed->Destroy();
    driver.Step();
    // A destroyed singleton is not created again on request; callers get null and have to check
    // for it.
    EXPECT_EQ(Game::Placed::Instance(), nullptr);
    EXPECT_TRUE(
        driver.Logged("[Singleton] Instance 'Game.Placed' already destroyed. Returning null."));

    // Creates the scheduler first, so that the null after Quit comes from quitting and not from a
    // scheduler that never existed.
    Scheduler::Instance();
    driver.engine().Quit();
    EXPECT_EQ(Scheduler::Instance(), nullptr);
}

TEST(LoomTest, WorkerActionsRunOnTheMainThreadNextFrameAndDelayedOnTime) {
    Driver driver;
    Loom::Initialize();
    driver.Step();
    std::atomic<int> ran{0};
    int onMain = 0, delayed = 0;
    std::thread worker([&] {
        // Makes the driver's engine current on this thread, so the two calls below reach that
        // engine's queue. A new thread starts with no current engine.
        engine::Engine::ThreadScope game(driver.engine());  // a thread the engine did not start
        Loom::QueueOnMainThread([&] { ++onMain; });
        Loom::QueueOnMainThread([&] { ++delayed; }, 2.0f);
        ran = 1;
    });
    worker.join();
    // The worker has finished, yet its action is only queued; it runs in the next step on this
    // thread, which is why onMain can be a plain int.
    EXPECT_EQ(onMain, 0);
    driver.Step();
    EXPECT_EQ(onMain, 1);
    driver.StepSeconds(1.9);
    EXPECT_EQ(delayed, 0);
    // The delay is 2.0 seconds: after 1.9 it has not run out, and another 0.15 brings the total to
    // at least 2.05.
    driver.StepSeconds(0.15);
    EXPECT_EQ(delayed, 1);
}

TEST(LoomTest, RunAsyncCountsItsWorkersAndSwallowsExceptions) {
    Driver driver;
    Loom::Initialize();
    std::atomic<int> done{0};
    // The exception stays inside the worker: it reaches neither this thread nor the second action,
    // and the thread count still returns to 0.
    Loom::RunAsync([&] { throw std::runtime_error("lost"); });
    Loom::RunAsync([&] { ++done; });
    driver.engine().workers().WaitIdle();
    EXPECT_EQ(done.load(), 1);
    EXPECT_EQ(Loom::NumThreads(), 0);
}
