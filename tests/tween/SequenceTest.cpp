// Sequences: tweens, intervals and callbacks on one timeline, played as one tween.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/testing/Driver.h"
#include "engine/tween/Tweens.h"
#include "tests/tween/TweenFixture.h"

using namespace engine;
namespace tw = engine::tween;

namespace {

class Sequences : public tweentest::TweenScene {
  protected:
    std::vector<std::string> log;
    // Returns a callback that appends its own copy of the text to the log, so the log shows both
    // which callbacks ran and in what order. It holds the fixture's address and must not outlive
    // it.
    auto Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

}  // namespace

// The timeline in seconds: move and scale from 0 to 0.5, "moved" at 0.5, a pause until 0.75, the
// move back until 1. "quarter" is added last but placed at 0.25, so it is heard first.
TEST_F(Sequences, StepsPlayInOrderJoinedStepsTogether) {
    tw::Sequence seq = tw::NewSequence();
    seq.Append(tw::LocalMove(box, {8, 0, 0}, 0.5f).Ease(tw::Ease::Linear))
        .Join(tw::Scale(box, 2.0f, 0.5f).Ease(tw::Ease::Linear))
        .AppendCallback(Note("moved"))
        .AppendInterval(0.25f)
        .Append(tw::LocalMove(box, {0, 0, 0}, 0.25f).Ease(tw::Ease::Linear))
        .InsertCallback(0.25f, Note("quarter"))
        .OnComplete(Note("done"));
    EXPECT_EQ(tw::Runner().ActiveCount(), 1u);  // the steps belong to the sequence

    // At 0.25 s both joined steps are half done: x is 4 of 8, and the scale is 1.5 on its way from
    // 1 to 2.
    driver.Step(2);
    EXPECT_FLOAT_EQ(box.transform.localPosition.x, 4);
    EXPECT_FLOAT_EQ(box.transform.localScale.x, 1.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"quarter"}));
    driver.Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"quarter", "moved"}));
    driver.Step(2);  // the interval
    EXPECT_FLOAT_EQ(box.transform.localPosition.x, 8);
    // At 0.875 s the move back is half done, from 8 to 4.
    driver.Step(1);
    EXPECT_FLOAT_EQ(box.transform.localPosition.x, 4);
    driver.Step(1);
    EXPECT_FLOAT_EQ(box.transform.localPosition.x, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"quarter", "moved", "done"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(Sequences, RestartLoopsReplayStepsAndCallbacksFromTheStart) {
    int completed = 0;
    tw::NewSequence()
        .AppendCallback(Note("start"))
        .Append(tw::LocalMove(box, {8, 0, 0}, 0.5f).Ease(tw::Ease::Linear))
        .Loops(3)
        .OnComplete([&] { ++completed; });
    // A loop lasts 4 frames, so frame 5 is a quarter into the second one: x is 2 and "start" has
    // been noted twice.
    driver.Step(5);  // into the second loop
    EXPECT_FLOAT_EQ(box.transform.localPosition.x, 2);
    EXPECT_EQ(log.size(), 2u);
    // Frame 12 ends the third loop. The callback ran once per loop, but completion is reported
    // once for the whole sequence.
    driver.Step(7);
    EXPECT_FLOAT_EQ(box.transform.localPosition.x, 8);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(completed, 1);
}

TEST_F(Sequences, YoyoSequencesPlayBackwards) {
    tw::NewSequence()
        .Append(tw::LocalMove(box, {8, 0, 0}, 0.5f).Ease(tw::Ease::Linear))
        .Append(tw::LocalMove(box, {8, 8, 0}, 0.5f).Ease(tw::Ease::Linear))
        .Loops(2, tw::LoopType::Yoyo);
    // One pass takes 8 frames. Going back, the second step is undone first, so y has dropped to 4
    // while x is still 8.
    driver.Step(10);  // a quarter-second back from the far end
    EXPECT_EQ(box.transform.localPosition, (Vec3{8, 4, 0}));
    // Frame 14 is 0.25 s from the start again, halfway through the first step.
    driver.Step(4);
    EXPECT_EQ(box.transform.localPosition, (Vec3{4, 0, 0}));
    driver.Step(2);
    EXPECT_EQ(box.transform.localPosition, (Vec3{0, 0, 0}));
}

TEST_F(Sequences, KillingTheTargetOfAStepStopsTheSequence) {
    tw::Sequence seq = tw::NewSequence();
    seq.Append(tw::Scale(box, 2.0f, 0.5f)).AppendCallback(Note("after"));
    EXPECT_TRUE(tw::IsTweening(box));
    // A step's target also finds the sequence that holds it. The kill counts as one, and the
    // callback after the step never runs.
    EXPECT_EQ(tw::KillTarget(box), 1);
    driver.Step(8);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(Sequences, OnlyNewTweensCanJoin) {
    tw::Tween playing = tw::Scale(box, 2.0f, 1.0f);
    // One frame is enough to make the tween count as playing, so Append refuses it and logs why.
    driver.Step(1);
    tw::Sequence seq = tw::NewSequence();
    seq.Append(playing);
    EXPECT_TRUE(driver.Logged("already playing"));
    EXPECT_TRUE(playing.IsActive());  // it goes on by itself
    seq.Append(seq);
    EXPECT_TRUE(driver.Logged("cannot contain itself"));
    driver.Step(8);
    EXPECT_FLOAT_EQ(box.transform.localScale.x, 2.0f);

    tw::Sequence started = tw::NewSequence().AppendInterval(1.0f);
    driver.Step(1);
    started.AppendCallback(Note("late"));
    EXPECT_TRUE(driver.Logged("a sequence that is already playing cannot change"));
    // This runs past the sequence's one second, so the refused callback would have been heard by
    // now.
    driver.Step(10);
    EXPECT_TRUE(log.empty());
}

TEST_F(Sequences, AToastRestartsWhenANewMessageArrives) {
    // Fade in 0.3 s, hold 1 s, fade out 0.3 s; a second message 0.5 s in kills and restarts.
    testkit::Driver sixty;
    struct Group : Component {
        float a = 0;
        float alpha() const { return a; }
        void SetAlpha(float v) { a = v; }
    };
    GameObject& toast = CreateObject("Toast");
    auto& group = toast.AddComponent<Group>();
    int hides = 0;
    // The kill comes first, or the earlier sequence would go on writing alpha and would count its
    // own hide. It is found through the fades, whose target is the group.
    auto show = [&] {
        tw::KillTarget(group);
        group.SetAlpha(0);
        tw::NewSequence()
            .Append(tw::Fade(group, 1, 0.3f).Ease(tw::Ease::Linear))
            .AppendInterval(1.0f)
            .AppendCallback([&] { ++hides; })
            .Append(tw::Fade(group, 0, 0.3f).Ease(tw::Ease::Linear));
    };
    show();
    // 0.5 s falls in the hold, which lasts from 0.3 to 1.3 s, so the toast is fully visible.
    sixty.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(group.a, 1);
    show();
    EXPECT_FLOAT_EQ(group.a, 0);
    // Had the first sequence survived, it would have hidden the toast 0.8 s after the second
    // message, well before this point.
    sixty.Step(77);  // 1.283 s
    EXPECT_EQ(hides, 0);
    sixty.Step(2);  // 1.3 s after the second message
    EXPECT_EQ(hides, 1);
    sixty.StepSeconds(1);
    EXPECT_EQ(hides, 1);
    EXPECT_FLOAT_EQ(group.a, 0);
}
