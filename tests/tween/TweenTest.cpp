// Tweens: timing at a fixed frame step, easing, loops, delays, ids, targets and lifetime.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/testing/Driver.h"
#include "engine/tween/Tweens.h"
#include "tests/tween/TweenFixture.h"

using namespace engine;
namespace tw = engine::tween;

namespace {

class Tweens : public tweentest::TweenScene {};

}  // namespace

// The popup lasts 0.5 s, which is 4 frames of 1/8 s. OutBack passes its goal and comes back, so
// the scale must exceed 1 before it ends at exactly 1.
TEST_F(Tweens, APopupScalesInWithOvershootAndReportsItsEndOnce) {
    box.transform.localScale = {0, 0, 0};
    int completed = 0;
    tw::Tween t =
        tw::Scale(box, 1.0f, 0.5f).Ease(tw::Ease::OutBack).OnComplete([&] { ++completed; });
    EXPECT_TRUE(t.IsActive());

    driver.Step(3);  // 0.375 s: past the end of the curve's rise, overshooting
    EXPECT_GT(box.transform.localScale.x, 1.0f);
    driver.Step(1);  // 0.5 s: exactly at the end
    EXPECT_FLOAT_EQ(box.transform.localScale.x, 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    // Extra frames after the end show that completion is not reported again and that nothing stays
    // in the runner.
    driver.Step(4);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tw::Runner().ActiveCount(), 0u);
}

// Four frames reach the middle of a one second move to 100, so x is the curve's value at 0.5 times
// 100. InQuad gives 0.5 squared, or 25; OutCubic gives 1 minus 0.5 cubed, or 87.5.
TEST_F(Tweens, MidpointFollowsTheEasingCurve) {
    struct Case {
        tw::Ease ease;
        float mid;
    };
    for (Case c :
         {Case{tw::Ease::Linear, 50}, Case{tw::Ease::InQuad, 25}, Case{tw::Ease::OutQuad, 75},
          Case{tw::Ease::InOutQuad, 50}, Case{tw::Ease::InCubic, 12.5f},
          Case{tw::Ease::OutCubic, 87.5f}, Case{tw::Ease::InOutSine, 50}}) {
        box.transform.localPosition = {};
        tw::LocalMove(box, {100, 0, 0}, 1.0f).Ease(c.ease);
        driver.Step(4);
        EXPECT_NEAR(box.transform.localPosition.x, c.mid, 1e-3) << tw::EaseName(c.ease);
        // The second half lets the tween finish, so none is left to move the box in the next case.
        driver.Step(4);
        EXPECT_FLOAT_EQ(box.transform.localPosition.x, 100) << tw::EaseName(c.ease);
    }
}

TEST(Easing, EveryCurveRunsFromZeroToOneAndTheOvershootingOnesOvershoot) {
    // The loop runs over the numeric values up to InOutBounce, so an ease placed after it in the
    // enum would not be checked here.
    for (int i = 0; i <= static_cast<int>(tw::Ease::InOutBounce); ++i) {
        auto e = static_cast<tw::Ease>(i);
        EXPECT_FLOAT_EQ(tw::Evaluate(e, 0), 0) << tw::EaseName(e);
        EXPECT_FLOAT_EQ(tw::Evaluate(e, 1), 1) << tw::EaseName(e);
        EXPECT_EQ(tw::ParseEase(tw::EaseName(e)), e);
    }
    // Finds a curve's highest or lowest value from 1001 evenly spaced samples. The starting values
    // of -10 and 10 lie far outside the curves checked, so the first sample replaces them.
    auto extreme = [](tw::Ease e, bool max) {
        float best = max ? -10.0f : 10.0f;
        for (int i = 0; i <= 1000; ++i) {
            float v = tw::Evaluate(e, static_cast<float>(i) / 1000);
            best = max ? std::max(best, v) : std::min(best, v);
        }
        return best;
    };
    EXPECT_NEAR(extreme(tw::Ease::OutBack, true), 1.1f, 0.01f);
    EXPECT_NEAR(extreme(tw::Ease::InBack, false), -0.1f, 0.01f);
    EXPECT_GT(extreme(tw::Ease::OutElastic, true), 1.2f);
    // OutBounce must stay between 0 and 1; the small allowance is for float rounding.
    EXPECT_LE(extreme(tw::Ease::OutBounce, true), 1.0f + 1e-6f);
    EXPECT_GE(extreme(tw::Ease::OutBounce, false), 0.0f);
    EXPECT_FALSE(tw::ParseEase("Wobbly").has_value());
}

TEST_F(Tweens, ATweenMadeDuringAFrameStartsOnTheNextOne) {
    struct Starter : Component {
        float* value = nullptr;
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            // The lambda copies the pointer rather than the component, so it depends only on the
            // float outliving the tween. The done flag keeps later frames from making more tweens.
            tw::Value(0, 1, 0.5f, [v = value](float x) { *v = x; }).Ease(tw::Ease::Linear);
        }
    };
    // Starting at -1 tells a value never written from a tween that has already written its
    // starting 0.
    float value = -1;
    box.AddComponent<Starter>().value = &value;
    driver.Step();  // made in Update; not advanced in the frame it was made in
    EXPECT_FLOAT_EQ(value, -1);
    // Two frames are 0.25 s of a 0.5 s tween, counted from the frame after it was made.
    driver.Step(2);
    EXPECT_FLOAT_EQ(value, 0.5f);
    driver.Step(2);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

// The delay covers the first 4 frames. The box is moved to 6 during it, and that is where the move
// must begin.
TEST_F(Tweens, DelayHoldsTheStartAndReadsTheStartValueWhenItEnds) {
    int started = 0;
    tw::LocalMove(box, {10, 0, 0}, 0.25f).Ease(tw::Ease::Linear).Delay(0.5f).OnStart([&] {
        ++started;
    });
    driver.Step(2);
    box.transform.localPosition = {6, 0, 0};  // moved by someone else during the delay
    driver.Step(1);
    EXPECT_EQ(started, 0);
    driver.Step(1);  // the delay has passed: the move starts from where the box is now
    EXPECT_EQ(started, 1);
    EXPECT_FLOAT_EQ(box.transform.localPosition.x, 6);
    // Half of the 0.25 s move from 6 to 10 gives 8. A start value read when the tween was made
    // would have given 5.
    driver.Step(1);
    EXPECT_FLOAT_EQ(box.transform.localPosition.x, 8);
}

// Six frames are one loop and a half: Restart is halfway up again at 4, and Yoyo is halfway back,
// also at 4. Two Yoyo loops end at 0 and three end at 8. A count of -1 never ends: 401 frames are
// 100 loops and one frame of a forward one, so x is 2.
TEST_F(Tweens, LoopsRestartOrGoBackAndForth) {
    struct Case {
        int loops;
        tw::LoopType type;
        int frames;
        float expected;
        bool active;
    };
    // One loop is 0.5 s = 4 frames, from 0 to 8 (linear).
    for (Case c :
         {Case{2, tw::LoopType::Restart, 6, 4, true}, Case{2, tw::LoopType::Restart, 8, 8, false},
          Case{2, tw::LoopType::Yoyo, 6, 4, true}, Case{2, tw::LoopType::Yoyo, 7, 2, true},
          Case{2, tw::LoopType::Yoyo, 8, 0, false}, Case{3, tw::LoopType::Yoyo, 12, 8, false},
          Case{-1, tw::LoopType::Yoyo, 401, 2, true}}) {
        box.transform.localPosition = {};
        int completed = 0;
        tw::Tween t = tw::LocalMove(box, {8, 0, 0}, 0.5f)
                          .Ease(tw::Ease::Linear)
                          .Loops(c.loops, c.type)
                          .OnComplete([&] { ++completed; });
        driver.Step(c.frames);
        EXPECT_FLOAT_EQ(box.transform.localPosition.x, c.expected) << c.loops << " " << c.frames;
        EXPECT_EQ(t.IsActive(), c.active);
        EXPECT_EQ(completed, c.active ? 0 : 1);
        // Unfinished tweens must go before the next case. They would move the same box, and their
        // callback refers to a counter that dies with this pass of the loop.
        t.Kill();
    }
}

TEST_F(Tweens, KillByTargetAndByIdStopsOnlyTheMatchingTweens) {
    GameObject& other = CreateObject("Other");
    tw::Tween a = tw::Scale(box, 2.0f, 1.0f);
    tw::Tween b = tw::LocalMove(box, {5, 0, 0}, 1.0f).Id("fly");
    tw::Tween c = tw::Scale(other, 2.0f, 1.0f).Id(7);
    tw::Tween d = tw::Scale(other, 3.0f, 1.0f).Id("7");  // a string id is not the number 7
    driver.Step(2);

    EXPECT_EQ(tw::KillId(7), 1);
    EXPECT_FALSE(c.IsActive());
    EXPECT_TRUE(d.IsActive());
    // The target alone decides here, so the tween with an id and the one without are both stopped.
    EXPECT_EQ(tw::KillTarget(box), 2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_FALSE(tw::IsTweening(box));
    EXPECT_TRUE(tw::IsTweening(other));
    // A plain kill leaves the scale where it was, and later frames must not change it.
    Vec3 frozen = box.transform.localScale;
    driver.Step(10);
    EXPECT_EQ(box.transform.localScale, frozen);

    int completed = 0;
    tw::Tween e = tw::Scale(box, 4.0f, 1.0f).OnComplete([&] { ++completed; });
    EXPECT_EQ(tw::KillTarget(box, true), 1);  // complete: jump to the end, report it
    EXPECT_FLOAT_EQ(box.transform.localScale.x, 4.0f);
    EXPECT_EQ(completed, 1);
    driver.Step(10);
    EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, UnscaledTweensRunWhileTheGameIsFrozen) {
    GameObject& other = CreateObject("Other");
    // Both moves cover 8 units in 4 frames at normal speed; they differ only in the clock they
    // follow.
    tw::LocalMove(box, {8, 0, 0}, 0.5f).Ease(tw::Ease::Linear).Unscaled();
    tw::LocalMove(other, {8, 0, 0}, 0.5f).Ease(tw::Ease::Linear);
    driver.engine().SetTimeScale(0);
    driver.Step(2);
    EXPECT_FLOAT_EQ(box.transform.localPosition.x, 4);
    EXPECT_FLOAT_EQ(other.transform.localPosition.x, 0);
    driver.engine().SetTimeScale(2);
    // At double speed the scaled move gains 0.25 s in one frame and reaches 4. The unscaled one
    // gains its usual 1/8 s, from 4 to 6.
    driver.Step(1);
    EXPECT_FLOAT_EQ(box.transform.localPosition.x, 6);
    EXPECT_FLOAT_EQ(other.transform.localPosition.x, 4);
}

TEST_F(Tweens, ADestroyedTargetStopsItsTweensSilently) {
    GameObject& doomed = CreateObject("Doomed");
    int calls = 0;
    tw::Tween t =
        tw::Scale(doomed, 2.0f, 1.0f).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
    float linked = 0;
    // This tween drives a plain float and has no object as its target, so Link is what ties its
    // life to the doomed object.
    tw::Tween v = tw::Value(0, 1, 1.0f, [&](float x) { linked = x; }).Link(doomed);
    driver.Step(2);
    // The destroyed object still gets one more tween step in the coming frame, hence one more call
    // than counted here. A completion call would raise the count further.
    int before = calls;
    Destroy(doomed);
    driver.Step(1);  // destroyed at the end of this frame, after tweens stepped
    // Enough frames for both one second tweens to have finished, had they lived.
    driver.Step(20);
    EXPECT_EQ(calls, before + 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(v.IsActive());
    EXPECT_LT(linked, 1.0f);
    EXPECT_EQ(tw::Runner().ActiveCount(), 0u);
    t.Kill(true);  // handles of dead tweens are inert
}

// The throwing tween is dropped after its first step, so three frames log the error once. The
// other tween is stepped in all three.
TEST_F(Tweens, AThrowingCallbackStopsItsTweenOnly) {
    int others = 0;
    tw::Value(0, 1, 1.0f, [](float) {}).OnUpdate([] { throw std::runtime_error("bad step"); });
    tw::Tween ok = tw::Value(0, 1, 1.0f, [&](float) { ++others; });
    driver.Step(3);
    EXPECT_EQ(others, 3);
    EXPECT_TRUE(ok.IsActive());
    EXPECT_EQ(driver.CountLogged("bad step"), 1);
}

TEST_F(Tweens, JumpArcsAboveTheStraightPath) {
    GameObject& parent = CreateObject("Parent");
    parent.transform.localPosition = {100, 0, 0};
    GameObject& item = parent.AddChild("Item");
    // The item starts at world x 100 because of its parent, so 116 is a move of 16 and the middle
    // is 108. Taken as a local goal, 116 would end at world x 216.
    tw::Jump(item, {116, 0, 0}, 25, 1, 1.0f).Ease(tw::Ease::Linear);  // world coordinates
    driver.Step(4);
    EXPECT_FLOAT_EQ(item.WorldPosition().x, 108);
    EXPECT_FLOAT_EQ(item.WorldPosition().y, 25);  // the top of the single arc
    driver.Step(4);
    EXPECT_EQ(item.WorldPosition(), (Vec3{116, 0, 0}));

    // The first jump has ended, so the item can be put back at its parent's origin for the local
    // one.
    item.transform.localPosition = {};
    // Start and goal are the same, so the height comes from the arcs alone. Two arcs in one second
    // last 4 frames each: the top is at frame 2 and the ground at frame 4.
    tw::LocalJump(item, {0, 0, 0}, 10, 2, 1.0f).Ease(tw::Ease::Linear);
    driver.Step(2);  // a quarter: the top of the first of two arcs
    EXPECT_FLOAT_EQ(item.transform.localPosition.y, 10);
    driver.Step(2);
    EXPECT_FLOAT_EQ(item.transform.localPosition.y, 0);
}

TEST_F(Tweens, RelativeRotateAndSnappedMoves) {
    box.transform.localPosition = {1, 1, 0};
    box.transform.localRotation = 10;
    // Relative adds the goal to the start, so x ends at 1 + 3 = 4. The last argument rounds
    // positions to whole numbers along the way.
    tw::LocalMove(box, {3, 0, 0}, 0.5f, true).Ease(tw::Ease::Linear).Relative();
    // Without Relative the 80 is the final angle. After a quarter of the time it is 10 + 70 / 4 =
    // 27.5.
    tw::Rotate(box, 80, 0.5f).Ease(tw::Ease::Linear);
    driver.Step(1);  // 1 + 0.75 = 1.75 snaps to 2
    EXPECT_FLOAT_EQ(box.transform.localPosition.x, 2);
    EXPECT_FLOAT_EQ(box.transform.localRotation, 27.5f);
    driver.Step(3);
    EXPECT_FLOAT_EQ(box.transform.localPosition.x, 4);
    EXPECT_FLOAT_EQ(box.transform.localRotation, 80);
}

namespace {

// Stands in for any UI element with an opacity.
struct FakeGraphic : Component {
    float value = 1;
    // Fade needs only this pair: it reads the current opacity here and writes the new one through
    // SetAlpha.
    float alpha() const { return value; }
    void SetAlpha(float a) { value = a; }
};

}  // namespace

TEST_F(Tweens, FadeWorksOnAnyComponentWithAnAlpha) {
    auto& g = box.AddComponent<FakeGraphic>();
    g.value = 0;
    tw::Fade(g, 1.0f, 0.5f).Ease(tw::Ease::OutBack);  // overshoot is clamped to full opacity
    driver.Step(3);
    EXPECT_FLOAT_EQ(g.value, 1.0f);
    // The fourth frame ends the first fade, so the next one starts from 1 with no rival.
    driver.Step(1);
    tw::Fade(g, 0.0f, 0.5f).Ease(tw::Ease::Linear);
    driver.Step(2);
    EXPECT_FLOAT_EQ(g.value, 0.5f);
    EXPECT_TRUE(tw::IsTweening(g));
    EXPECT_FALSE(tw::IsTweening(box));  // the fade's target is the component
    // The box lives on with a second component of the same type; only the one being faded is
    // destroyed.
    box.AddComponent<FakeGraphic>();
    driver.engine().Destroy(g);
    driver.Step(3);
    EXPECT_EQ(tw::Runner().ActiveCount(), 0u);
}

TEST_F(Tweens, FlyInCopiesArriveInAStreamAndTheLastOneCompletesOnce) {
    // Three copies, 0.5 s each, starting 0.05 s apart; the last arrival runs the completion.
    testkit::Driver sixty;  // 1/60 s frames, as a device would run
    GameObject& target = CreateObject("Bar");
    target.transform.localPosition = {300, 500, 0};
    int completions = 0;
    int destroyed = 0;
    for (int i = 0; i < 3; ++i) {
        GameObject& copy = CreateObject("Copy");
        // The goal is read once, when the copy is made, so a copy would not follow the target if
        // it moved later.
        tw::Move(copy, target.WorldPosition(), 0.5f)
            .Ease(tw::Ease::Linear)
            .Delay(0.05f * static_cast<float>(i))
            .OnComplete([&, i, c = &copy] {
                if (i == 2) ++completions;
                ++destroyed;
                Destroy(*c);
            });
    }
    // Arrivals are due at 0.5, 0.55 and 0.6 s, which are frames 30, 33 and 36. After 35 frames two
    // copies are gone and the last is still flying.
    sixty.Step(35);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(destroyed, 2);
    sixty.Step(1);  // 36 frames = 0.6 s
    EXPECT_EQ(completions, 1);
    sixty.Step(30);
    EXPECT_EQ(completions, 1);
}
