// The event bus: priority order, one removal per call, snapshot dispatch and throwing handlers.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"

using namespace ZRKit;

namespace {
// Each test gets a fixture that owns an engine and empties the bus before and after the test body.
// Handlers built by Record append their name to calls, so the order and number of handlers a
// Notify ran can be read from that vector. The addresses of a and b identify who registered, and
// removal goes by event and address. The values of those ints are never read.
class EventBus : public ::testing::Test {
  protected:
    engine::Engine game;  // the bus is the engine's
    void SetUp() override { EventManager::Clear(); }
    void TearDown() override { EventManager::Clear(); }
    std::vector<std::string> calls;
    EventHandler Record(std::string name) {
        // The name is copied into the handler, which outlives this call, while calls is reached
        // through the fixture pointer.
        return [this, name](const std::any&) { calls.push_back(name); };
    }
    int a = 0, b = 0;  // targets
};
}  // namespace

TEST_F(EventBus, LowerPriorityRunsFirstAndPayloadArrives) {
    EventManager::AddListener(GameEvent::HallGoldChanged, &a, Record("p1"), 1);
    // Registered second but with priority 0, so it must run before the priority 1 handler;
    // registration order would give p1, p0.
    EventManager::AddListener(GameEvent::HallGoldChanged, &b, Record("p0"), 0);
    EventManager::Notify(GameEvent::HallGoldChanged);
    EXPECT_EQ(calls, (std::vector<std::string>{"p0", "p1"}));

    float seen = 0;
    EventManager::AddListener(GameEvent::SystemEnterForeground, &a,
                              [&](const std::any& p) { seen = *EventPayload<float>(p); });
    // The payload travels in a std::any, so the float literal matches the type the handler asks
    // for.
    EventManager::Notify(GameEvent::SystemEnterForeground, 90.0f);
    EXPECT_FLOAT_EQ(seen, 90.0f);
}

TEST_F(EventBus, TwoRegistrationsNeedTwoRemovalsAndAnEmptyListStays) {
    EventManager::AddListener(GameEvent::GameplayQuestUpdate, &a, Record("x"));
    EventManager::AddListener(GameEvent::GameplayQuestUpdate, &a, Record("x"));
    // Both registrations share the same event and target, and this takes away one of them: 2
    // becomes 1, so the next Notify records a single call.
    EventManager::RemoveListener(GameEvent::GameplayQuestUpdate, &a);
    EventManager::Notify(GameEvent::GameplayQuestUpdate);
    EXPECT_EQ(calls.size(), 1u);
    EventManager::RemoveListener(GameEvent::GameplayQuestUpdate, &a);
    EventManager::RemoveListener(GameEvent::GameplayQuestUpdate, &b);  // nothing to remove
    EventManager::Notify(GameEvent::GameplayQuestUpdate);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(EventManager::ListenerCount(GameEvent::GameplayQuestUpdate), 0);
}

TEST_F(EventBus, AListenerRemovedDuringDispatchIsStillCalledInIt) {
    EventManager::AddListener(GameEvent::SystemDayChanged, &a, [&](const std::any&) {
        calls.push_back("a");
        EventManager::RemoveListener(GameEvent::SystemDayChanged, &b);
        EventManager::AddListener(GameEvent::SystemDayChanged, &a, Record("late"), 5);
    });
    // Priority 1 puts b after the first handler, so b's removal happens before its turn comes in
    // the running dispatch.
    EventManager::AddListener(GameEvent::SystemDayChanged, &b, Record("b"), 1);
    EventManager::Notify(GameEvent::SystemDayChanged);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    calls.clear();
    // The new snapshot holds a and the first "late", without b. Running a adds another "late",
    // which again has to wait for a later Notify.
    EventManager::Notify(GameEvent::SystemDayChanged);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "late"}));
}

TEST_F(EventBus, AThrowingHandlerStopsTheDispatchAndReachesTheSender) {
    EventManager::AddListener(GameEvent::HallExpChanged, &a,
                              [](const std::any&) { throw std::runtime_error("bad handler"); });
    EventManager::AddListener(GameEvent::HallExpChanged, &b, Record("after"), 1);
    // The thrower runs ahead of the priority 1 handler, so an empty calls shows that the rest were
    // skipped.
    EXPECT_THROW(EventManager::Notify(GameEvent::HallExpChanged), std::runtime_error);
    EXPECT_TRUE(calls.empty());
}
