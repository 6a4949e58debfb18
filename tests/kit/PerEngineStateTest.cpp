// The kit's state belongs to an engine: the singletons, the event bus, the main-thread queue and
// PerEngine slots of one engine are not those of another, nested on one thread or running on
// another thread.
#include <gtest/gtest.h>

#include <thread>

#include "engine/Engine.h"
#include "kit/Loom.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"
#include "kit/pattern/PerEngine.h"
#include "kit/timer/Scheduler.h"

using namespace ZRKit;

namespace {

struct Taps {
    int count = 0;
};

// What one engine's game sees of the kit's state.
struct Seen {
    Scheduler* scheduler = nullptr;
    int listeners = 0;
    int taps = 0;
    engine::Engine* current = nullptr;
};

Seen Look() {
    return {Scheduler::Instance(), EventManager::ListenerCount(GameEvent::HallGoldChanged),
            PerEngine<Taps>().count, &engine::Engine::Current()};
}

// Gives the current engine a game of its own: a listener, three taps, a scheduler.
void Play() {
    static int target = 0;
    EventManager::AddListener(GameEvent::HallGoldChanged, &target, [](const std::any&) {});
    PerEngine<Taps>().count += 3;
    Scheduler::Instance();
}

}  // namespace

TEST(PerEngineState, ANestedEngineStartsFreshAndLeavesTheOuterOneAsItWas) {
    engine::Engine outer;
    Play();
    const Seen before = Look();
    {
        engine::Engine inner;
        EXPECT_EQ(&engine::Engine::Current(), &inner);
        EXPECT_EQ(EventManager::ListenerCount(GameEvent::HallGoldChanged), 0);
        EXPECT_EQ(PerEngine<Taps>().count, 0);
        EXPECT_EQ(Loom::NumThreads(), 0);
        Scheduler* own = Scheduler::Instance();
        EXPECT_NE(own, before.scheduler);
        inner.Quit();  // its managers shut down; the outer game's do not
        EXPECT_EQ(Scheduler::Instance(), nullptr);
    }
    const Seen after = Look();
    EXPECT_EQ(after.scheduler, before.scheduler);
    EXPECT_EQ(after.listeners, 1);
    EXPECT_EQ(after.taps, 3);
    EXPECT_EQ(after.current, &outer);
}

TEST(PerEngineState, TwoEnginesOnTwoThreadsAreTwoGames) {
    engine::Engine main;
    Play();
    Seen other;
    std::thread second([&other] {
        EXPECT_FALSE(engine::Engine::HasCurrent());  // a new thread has no engine
        engine::Engine own;
        Play();
        Play();
        other = Look();
    });
    second.join();
    const Seen here = Look();
    EXPECT_EQ(here.current, &main);
    EXPECT_EQ(here.listeners, 1);
    EXPECT_EQ(here.taps, 3);
    EXPECT_EQ(other.listeners, 2);
    EXPECT_EQ(other.taps, 6);
    EXPECT_NE(other.current, &main);
    EXPECT_NE(other.scheduler, here.scheduler);
}

TEST(PerEngineState, AnEnginesWorkersReachItsState) {
    engine::Engine game;
    PerEngine<Taps>().count = 5;
    int seen = 0;
    game.workers().Submit([&seen] { seen = PerEngine<Taps>().count; });
    game.workers().WaitIdle();
    EXPECT_EQ(seen, 5);
}
