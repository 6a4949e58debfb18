// Routines: waits in scaled and unscaled time, nested routines, and stopping with the host.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/testing/Driver.h"

using namespace engine;

namespace {

// Starts coroutines on components of headless objects, steps a test driver and reads counters to
// see which routines got past their waits. StartRoutine ties a routine to its component, so ending
// either the routine's handle or the host cuts it off before its increment. Counters are passed by
// pointer and therefore have to outlive the waits.
struct Host : Component {};

Routine CountAfter(double seconds, int* counter) {
    co_await WaitSeconds{seconds};
    ++*counter;
}

Routine TwoSteps(int* counter) {
    co_await Nested(CountAfter(0.5, counter));
    co_await NextFrame{};
    co_await Nested(CountAfter(0.5, counter));
}

// Waits a frame first so that the exception escapes while the engine resumes the routine, not
// inside StartRoutine, which already runs the code up to the first wait.
Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

}  // namespace

TEST(Routines, WaitSecondsResumesOnTheFirstFrameAtOrPastTheDelay) {
    testkit::Driver driver;
    auto& host = CreateObject("h").AddComponent<Host>();
    int count = 0;
    host.StartRoutine(CountAfter(2.0, &count));
    // At 60 frames a second, 119 frames are about 1.983 s, just short of the delay; frame 120
    // reaches 2 s.
    driver.Step(119);
    EXPECT_EQ(count, 0);
    driver.Step();
    EXPECT_EQ(count, 1);
}

TEST(Routines, NestedRoutinesRunToTheirEnd) {
    testkit::Driver driver;
    auto& host = CreateObject("h").AddComponent<Host>();
    int count = 0;
    auto handle = host.StartRoutine(TwoSteps(&count));
    driver.StepSeconds(0.5);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(driver.engine().IsRoutineRunning(handle));
    // The second child starts only after the extra NextFrame, so 0.5 s alone could fall short.
    driver.StepSeconds(0.6);
    EXPECT_EQ(count, 2);
    driver.Step();
    EXPECT_FALSE(driver.engine().IsRoutineRunning(handle));
}

TEST(Routines, StopWithHandleHostDestroyOrDeactivation) {
    testkit::Driver driver;
    auto& a = CreateObject("a");
    auto& hostA = a.AddComponent<Host>();
    auto& hostB = CreateObject("b").AddComponent<Host>();
    auto& hostC = CreateObject("c").AddComponent<Host>();
    int count = 0;
    auto byHandle = hostA.StartRoutine(CountAfter(0.1, &count));
    hostB.StartRoutine(CountAfter(0.1, &count));
    hostC.StartRoutine(CountAfter(0.1, &count));
    hostA.StopRoutine(byHandle);
    Destroy(hostB.gameObject());
    hostC.gameObject().SetActive(false);
    driver.StepSeconds(1);
    EXPECT_EQ(count, 0);
}

TEST(Routines, AnEscapingExceptionIsLoggedAndEndsOnlyThatRoutine) {
    testkit::Driver driver;
    auto& host = CreateObject("h").AddComponent<Host>();
    int count = 0;
    host.StartRoutine(Throws());
    host.StartRoutine(CountAfter(0.05, &count));
    driver.StepSeconds(0.1);
    EXPECT_TRUE(driver.Logged("boom"));
    EXPECT_EQ(count, 1);
}

TEST(Routines, UnscaledWaitsIgnoreTheTimeScale) {
    testkit::Driver driver;
    auto& host = CreateObject("h").AddComponent<Host>();
    Time::SetTimeScale(0);
    int scaled = 0, real = 0;
    host.StartRoutine(CountAfter(0.5, &scaled));
    // The pointer is a parameter, not a capture: parameters are copied into the coroutine frame,
    // while captures would die with the temporary lambda at the end of this statement.
    host.StartRoutine([](int* c) -> Routine {
        co_await WaitRealSeconds{0.5};
        ++*c;
    }(&real));
    driver.StepSeconds(1);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
}

TEST(Routines, DestroyingAHostWhileItsRoutineWaitsOnAConditionOrChildIsSafe) {
    testkit::Driver driver;
    auto& host = CreateObject("h").AddComponent<Host>();
    auto flag = std::make_shared<bool>(false);
    int count = 0;
    host.StartRoutine([](std::shared_ptr<bool> f) -> Routine {
        auto ready = [f] { return *f; };
        co_await WaitUntil(ready);
    }(flag));
    host.StartRoutine(TwoSteps(&count));
    // Three frames are far less than 0.5 s, so TwoSteps is still waiting on its first child when
    // the host goes.
    driver.Step(3);
    Destroy(host.gameObject());
    driver.Step(3);
    EXPECT_EQ(flag.use_count(), 1);  // the condition was released exactly once
    EXPECT_EQ(count, 0);
}
