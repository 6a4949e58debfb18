// A component's event listeners die with it, as its timers do: once destroyed it is no longer
// called, and the bus holds no registration of it.
#include <gtest/gtest.h>

#include "engine/testing/Driver.h"
#include "kit/ZRBehavior.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"

using namespace ZRKit;

namespace {

// Registers three handlers on waking, two for one event and one for another, all counting into an
// int owned by the test. The tests build the object inactive, set the counter pointer, then
// activate it, and use Notify and ListenerCount to see which registrations are left. Destruction
// needs a driver step before the counts are read.
struct Listener : ZRBehavior {
    int* heard = nullptr;
    void Awake() override {
        ListenEvent(GameEvent::HallGoldChanged, [this](const std::any&) { ++*heard; });
        ListenEvent(GameEvent::HallGoldChanged, [this](const std::any&) { ++*heard; });
        ListenEvent(
            GameEvent::SystemDayChanged, [this](const std::any&) { ++*heard; }, 1);
    }
};

}  // namespace

TEST(ListenerLifetime, ADestroyedComponentIsNoLongerCalledAndLeavesNoRegistration) {
    engine::testkit::Driver driver;
    int heard = 0;
    auto& object = engine::CreateObject("listener");
    // While the object is inactive, Awake is held back, so heard is set before any handler is
    // registered.
    object.SetActive(false);
    object.AddComponent<Listener>().heard = &heard;
    object.SetActive(true);
    EventManager::Notify(GameEvent::HallGoldChanged);
    // One Notify reaches both registrations of this event, hence 2; the SystemDayChanged handler
    // is not involved.
    EXPECT_EQ(heard, 2);

    engine::Destroy(object);
    driver.Step();
    EXPECT_EQ(EventManager::ListenerCount(GameEvent::HallGoldChanged), 0);
    EXPECT_EQ(EventManager::ListenerCount(GameEvent::SystemDayChanged), 0);
    EventManager::Notify(GameEvent::HallGoldChanged);
    EventManager::Notify(GameEvent::SystemDayChanged);
    // Still 2 after both events were sent again: no handler ran on the destroyed component.
    EXPECT_EQ(heard, 2);
}

TEST(ListenerLifetime, RemovingByHandLeavesTheOtherRegistrations) {
    engine::testkit::Driver driver;
    int heard = 0;
    auto& object = engine::CreateObject("listener");
    object.SetActive(false);
    Listener& listener = object.AddComponent<Listener>();
    listener.heard = &heard;
    object.SetActive(true);
    // Takes away one of the two registrations for this event, so the Notify below adds 1 instead
    // of 2.
    listener.RemoveListenEvent(GameEvent::HallGoldChanged);
    EventManager::Notify(GameEvent::HallGoldChanged);
    EXPECT_EQ(heard, 1);
    engine::Destroy(object);
    driver.Step();
    // The registration left after the removal by hand is still released with the component.
    EXPECT_EQ(EventManager::ListenerCount(GameEvent::HallGoldChanged), 0);
}
