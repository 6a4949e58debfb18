// Timers as components use them: intervals without drift, timeouts, routine delays, removal,
// throwing callbacks and handle identity.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Time.h"
#include "engine/testing/Driver.h"
#include "kit/ZRBehavior.h"
#include "kit/ZRObject.h"
#include "kit/timer/Scheduler.h"
#include "kit/timer/ZRObjectScheduler.h"

using namespace ZRKit;
using engine::testkit::Driver;

namespace {
// Runs timers through a bare component while a test driver advances the frames, then checks how
// often callbacks ran and what the Scheduler still holds. A Driver is built first in the tests
// that use timers, since objects and the Scheduler live in its engine. Time moves in exact frames
// where the countdown matters and in seconds elsewhere.
struct Owner : ZRBehavior {};

Owner& MakeOwner() { return engine::CreateObject("owner").AddComponent<Owner>(); }
}  // namespace

TEST(Scheduler, AFirstHandleIsOneAndHandlesIncreaseAcrossKinds) {
    Driver driver;
    auto& owner = MakeOwner();
    // The three kinds of timer draw from one sequence of ids, so the third call gets 3 although it
    // is the first Wait.
    auto a = owner.AddTimeout(1, [] {});
    auto b = owner.AddInterval(1, [] {});
    auto c = owner.Wait(1, [] {});
    EXPECT_EQ(a.id(), 1u);
    EXPECT_EQ(b.id(), 2u);
    EXPECT_EQ(c.id(), 3u);
    EXPECT_TRUE(c.IsCoroutine());
}

TEST(Scheduler, IntervalCarriesItsOvershootAndFiresAtMostOncePerFrame) {
    Driver driver;
    auto& owner = MakeOwner();
    int calls = 0;
    owner.AddInterval(1, [&] { ++calls; });
    driver.Step();  // the Scheduler's first pass
    calls = 0;
    // A countdown of about 1 drops to -1.5, fires once and gains 1, leaving -0.5. The 0.01 frame
    // fires again and leaves about 0.49; 0.4 brings it to 0.09 without firing, and 0.2 takes it
    // below zero for the third call.
    driver.engine().Frame(2.5f);
    EXPECT_EQ(calls, 1);  // countdown now -0.5
    driver.engine().Frame(0.01f);
    EXPECT_EQ(calls, 2);  // then back to once a second
    driver.engine().Frame(0.4f);
    EXPECT_EQ(calls, 2);
    driver.engine().Frame(0.2f);
    EXPECT_EQ(calls, 3);
    calls = 0;
    driver.StepSeconds(10);
    // The countdown is already partly spent when these ten seconds begin, so one call more or less
    // is allowed.
    EXPECT_NEAR(calls, 10, 1);
}

TEST(Scheduler, TimeoutZeroRunsOnTheFirstPassThatIncludesIt) {
    Driver driver;
    auto& owner = MakeOwner();
    int calls = 0;
    owner.AddTimeout(0, [&] { ++calls; });
    // Three frames, so a timeout that repeated would be noticed.
    driver.Step(3);
    EXPECT_EQ(calls, 1);
}

TEST(Scheduler, AThrowingCallbackIsLoggedOnceAndItsTimerIsGone) {
    Driver driver;
    auto& owner = MakeOwner();
    int calls = 0;
    auto h = owner.AddInterval(0.1f, [&] {
        ++calls;
        throw std::runtime_error("tick failed");
    });
    // Long enough for about ten ticks, so a count of one means the interval was dropped after its
    // first throw.
    driver.StepSeconds(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(driver.CountLogged("tick failed"), 1);
    EXPECT_EQ(Scheduler::Instance()->GetTimer(h), nullptr);
}

TEST(Scheduler, RemovedWaitAndDestroyedOwnerNeverRunTheirActions) {
    Driver driver;
    auto& owner = MakeOwner();
    auto& doomed = MakeOwner();
    int calls = 0;
    auto h = owner.Wait(0.3f, [&] { ++calls; });
    doomed.Wait(0.3f, [&] { ++calls; });
    doomed.AddTimeout(0.3f, [&] { ++calls; });
    // Stops well before 0.3, so the removal and the destruction below both hit pending timers.
    driver.StepSeconds(0.1);
    owner.RemoveTimer(h);
    doomed.Destroy();
    driver.StepSeconds(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Scheduler::Instance()->Count(), 0u);
}

TEST(Scheduler, WaitRunsOnceAndIsDroppedAfterwards) {
    Driver driver;
    auto& owner = MakeOwner();
    int calls = 0;
    owner.Wait(0.5f, [&] { ++calls; });
    driver.StepSeconds(0.45);
    EXPECT_EQ(calls, 0);
    driver.StepSeconds(0.1);
    EXPECT_EQ(calls, 1);
    // Gives the Scheduler frames in which to discard the finished routine before it is counted.
    driver.Step(2);
    EXPECT_EQ(Scheduler::Instance()->Count(), 0u);
}

TEST(Scheduler, ATimerRemovedDuringAPassDoesNotFireInIt) {
    Driver driver;
    auto& owner = MakeOwner();
    int first = 0, second = 0;
    // Declared ahead of both callbacks and captured by reference, because b gets its handle after
    // the first callback has been created; a copy would hold an empty handle.
    TimerHandle a, b;
    a = owner.AddTimeout(0.1f, [&] {
        ++first;
        owner.RemoveTimer(b);
    });
    b = owner.AddTimeout(0.1f, [&] {
        ++second;
        owner.RemoveTimer(a);
    });
    driver.StepSeconds(0.2);
    // Both are due in the same pass and whichever runs first removes the other. The sum is checked
    // so that the test does not depend on their order.
    EXPECT_EQ(first + second, 1);
}

TEST(Scheduler, UnscaledTimersIgnoreTheTimeScale) {
    Driver driver;
    auto& owner = MakeOwner();
    int scaled = 0, unscaled = 0;
    owner.AddInterval(1, [&] { ++scaled; });
    owner.SetTimerUnscaleTime(owner.AddInterval(1, [&] { ++unscaled; }));
    engine::Time::SetTimeScale(0);
    // The extra 0.01 carries the clock past the third whole second, so rounding in the frame steps
    // cannot lose the last tick.
    driver.StepSeconds(3.01);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 3);
}

TEST(TimerHandleTest, EqualityBoolAndDispose) {
    TimerHandle missing, alsoMissing;
    TimerHandle seven = TimerHandle::FromId(7);
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing == alsoMissing);
    EXPECT_FALSE(missing == seven);
    EXPECT_TRUE(seven == TimerHandle::FromId(7));
    EXPECT_TRUE(seven == 7u);
    EXPECT_FALSE(missing == 7u);
    // A handle can be absent, present with an id, or present with NoTimer. Dispose moves it to the
    // last state, so its truth value alone does not say that a timer exists.
    seven.Dispose();
    EXPECT_TRUE(seven);  // still present
    EXPECT_EQ(seven.id(), TimerHandle::NoTimer);
}

TEST(ZRObjectTest, CloneHasNoTimersAndDestructionCancelsThem) {
    Driver driver;
    int calls = 0;
    auto original = std::make_unique<ZRObject>();
    original->AddInterval(0.1f, [&] { ++calls; });
    auto copy = original->Clone();
    // The handle list belongs to one object: the clone starts empty, so destroying the original
    // leaves no timer running on the copy's behalf.
    EXPECT_EQ(original->Scheduler().Handles().size(), 1u);
    EXPECT_TRUE(copy->Scheduler().Handles().empty());
    original.reset();
    driver.StepSeconds(1);
    EXPECT_EQ(calls, 0);
}
