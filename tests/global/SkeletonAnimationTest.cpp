// The skeletal animation stand-in playing the game's clips: tracks, queues, loops, completion,
// skins, tint and poses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/testing/Driver.h"
#include "engine/tween/Tweens.h"
#include "global/GameClips.h"

using namespace engine;

namespace {

testkit::DriverOptions Tenth() {
    testkit::DriverOptions o;
    o.dt = 0.05f;
    return o;
}

// The game registers its clips at start-up; so does each test's engine, before any object.
struct GameClipsDriver : testkit::Driver {
    GameClipsDriver() : testkit::Driver(Tenth()) {
        Game::Logics::Global::RegisterGameClips(engine().Service<AnimationSystem>().library());
    }
};

class Skeleton : public ::testing::Test {
  protected:
    GameClipsDriver driver;
    GameObject& item = CreateObject("Item");
    SkeletonAnimation& anim = item.AddComponent<SkeletonAnimation>();
    std::vector<std::string> completed;

    void SetUp() override {
        anim.AddCompleteListener([this](TrackEntry& e) { completed.push_back(e.name); });
    }
};

}  // namespace

TEST_F(Skeleton, APlayOnceAnimationCompletesOnceAndHoldsItsLastPose) {
    int own = 0;
    auto entry = anim.SetAnimation(0, "ManualSpawn", false);  // 0.4 s
    ASSERT_TRUE(entry);
    entry->onComplete = [&](TrackEntry&) { ++own; };
    driver.Step(4);
    EXPECT_NE(item.transform.localScale, (Vec3{1, 1, 1}));  // squashed mid-way
    driver.Step(4);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(completed, (std::vector<std::string>{"ManualSpawn"}));
    EXPECT_TRUE(entry->IsComplete());
    EXPECT_EQ(anim.GetCurrent(0)->name, "ManualSpawn");  // stays current, as saved states expect
    driver.Step(10);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(item.transform.localScale, (Vec3{1, 1, 1}));
}

TEST_F(Skeleton, LoopsReportEveryLoopAndTimeScaleChangesTheSpeed) {
    auto e = anim.SetAnimation(0, "Tapped", true);  // 0.25 s a loop
    driver.Step(20);
    EXPECT_EQ(completed.size(), 4u);
    e->timeScale = 0.5f;
    driver.Step(20);
    EXPECT_EQ(completed.size(), 6u);
    anim.timeScale = 0;  // frozen
    driver.Step(20);
    EXPECT_EQ(completed.size(), 6u);
}

TEST_F(Skeleton, QueuedAnimationsFollowWhenThePreviousEnds) {
    anim.SetAnimation(0, "Appear", false);  // 0.35 s
    anim.AddAnimation(0, "Visible", true);
    driver.Step(6);
    EXPECT_EQ(anim.GetCurrent(0)->name, "Appear");
    driver.Step(1);
    EXPECT_EQ(anim.GetCurrent(0)->name, "Visible");
    EXPECT_EQ(completed, (std::vector<std::string>{"Appear"}));

    anim.SetAnimation(0, "Tapped", false);     // replaces the loop and clears the queue
    anim.AddAnimation(0, "Idle", true, 0.1f);  // 0.1 s after Tapped starts
    driver.Step(2);
    EXPECT_EQ(anim.GetCurrent(0)->name, "Idle");
}

TEST_F(Skeleton, CompletionHandlersCanPlayTheNextAnimation) {
    // As a button does: Appear, then Visible when Appear completes.
    anim.AddCompleteListener([this](TrackEntry& e) {
        if (e.name == "Appear") anim.SetAnimation(0, "Visible", true);
    });
    anim.SetAnimation(0, "Appear", false);
    driver.Step(7);
    EXPECT_EQ(anim.GetCurrent(0)->name, "Visible");
    EXPECT_TRUE(anim.GetCurrent(0)->loop);
}

TEST_F(Skeleton, AReplacedEntryStaysGoneForItsHandlesWhenItsObjectIsReused) {
    // An entry ends when it is replaced, queued over or cleared; its object is kept for the
    // next entry set. Handles to the old entry stay null, and the new one starts
    // fresh: its own speed, no old callback, from the start.
    int oldCallbacks = 0;
    auto replaced = anim.SetAnimation(0, "ManualSpawn", true);
    replaced->timeScale = 0.5f;
    replaced->trackTime = 0.3f;
    replaced->onComplete = [&](TrackEntry&) { ++oldCallbacks; };
    driver.Step(2);
    auto queuedOver = anim.SetAnimation(0, "Appear", false);  // 0.35 s
    EXPECT_FALSE(replaced);
    anim.AddAnimation(0, "Visible", true);
    driver.Step(8);  // Visible took over from Appear
    EXPECT_FALSE(queuedOver);
    auto cleared = anim.GetCurrent(0);
    anim.ClearTrack(0);
    EXPECT_FALSE(cleared);

    std::vector<Ref<TrackEntry>> fresh;
    for (int i = 0; i < 6; ++i) {  // reuses every kept object, and more
        fresh.push_back(anim.SetAnimation(0, "Tapped", false));  // 0.25 s
        ASSERT_TRUE(fresh.back());
        EXPECT_EQ(fresh.back()->name, "Tapped");
        EXPECT_FALSE(fresh.back()->loop);
        EXPECT_EQ(fresh.back()->timeScale, 1.0f);
        EXPECT_EQ(fresh.back()->trackTime, 0.0f);
        EXPECT_EQ(fresh.back()->delay, 0.0f);
        EXPECT_FALSE(fresh.back()->onComplete);
        for (std::size_t j = 0; j + 1 < fresh.size(); ++j)
            EXPECT_FALSE(fresh[j]) << j;
        EXPECT_FALSE(replaced);
        EXPECT_FALSE(queuedOver);
        EXPECT_FALSE(cleared);
    }
    completed.clear();
    driver.Step(6);
    EXPECT_TRUE(fresh.back()->IsComplete());
    EXPECT_EQ(completed, (std::vector<std::string>{"Tapped"}));
    EXPECT_EQ(oldCallbacks, 0);
}

TEST_F(Skeleton, StartingAnimationAndSkinApplyOnWaking) {
    GameObject& hidden = CreateObject("Hidden");
    hidden.SetActive(false);
    auto& look = hidden.AddComponent<SkeletonAnimation>();
    EXPECT_FALSE(look.ready());
    EXPECT_FALSE(look.PlayOrStart("Idle", true));  // not playing yet: it starts on waking
    EXPECT_EQ(look.startingAnimation, "Idle");
    EXPECT_TRUE(look.startingLoop);
    look.initialSkinName = "3";
    hidden.SetActive(true);
    EXPECT_TRUE(look.ready());
    EXPECT_EQ(look.skin(), "3");
    ASSERT_TRUE(look.GetCurrent(0));
    EXPECT_EQ(look.GetCurrent(0)->name, "Idle");
    EXPECT_EQ(look.PlayOrStart("Tapped", false)->name, "Tapped");  // awake: plays at once
    look.SetSkin("4");
    EXPECT_EQ(look.skin(), "4");
    look.SetColor({0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(look.color(), (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(Skeleton, UnknownNamesAndTracksWarnAndChangeNothing) {
    anim.SetAnimation(0, "Idle", true);
    EXPECT_FALSE(anim.SetAnimation(0, "Dance", false));
    EXPECT_FALSE(anim.AddAnimation(0, "Dance", false));
    EXPECT_FALSE(anim.SetAnimation(9, "Idle", false));
    EXPECT_EQ(anim.GetCurrent(0)->name, "Idle");
    EXPECT_EQ(driver.CountLogged("no animation named \"Dance\""), 1);  // once per name
    EXPECT_TRUE(driver.Logged("track 9 is out of range"));
}

TEST_F(Skeleton, ClearingTracksStopsThePoseAndTheNotifications) {
    anim.SetAnimation(0, "Tapped", true);
    anim.SetAnimation(1, "Pulse", true);
    driver.Step(3);
    anim.ClearTrack(1);
    EXPECT_FALSE(anim.GetCurrent(1));
    EXPECT_TRUE(anim.GetCurrent(0));
    anim.ClearTracks();
    driver.Step(20);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(item.transform.localScale, (Vec3{1, 1, 1}));
}

TEST_F(Skeleton, ARestingLookHoldsItsPoseUntilItIsSeekedOrReplaced) {
    // Played out, the look rests (nothing advances); seeking or a new clip wakes it.
    item.rect.size = {100, 100};
    auto e = anim.SetAnimation(0, "PopIn", false);
    driver.StepSeconds(1);
    ASSERT_TRUE(e->IsComplete());
    float held = e->trackTime;
    driver.Step(10);
    EXPECT_EQ(e->trackTime, held);
    EXPECT_EQ(item.transform.localScale, (Vec3{1, 1, 1}));
    e->trackTime = 0;  // back to the start of the pop: tiny again
    driver.Step(1);
    EXPECT_LT(item.transform.localScale.x, 0.9f);
    driver.StepSeconds(1);
    anim.SetAnimation(0, "Bounce", false);
    driver.Step(8);
    EXPECT_GT(item.transform.localPosition.y, 0.1f);  // the new clip moves it
    anim.ClearTracks();
    driver.Step(1);
    EXPECT_EQ(item.transform.localPosition.y, 0);  // cleared: the pose is gone
}

TEST_F(Skeleton, AFrozenFillTrackFollowsTheTimeItIsGiven) {
    // A countdown ring: "Fill" frozen, its time set from a value tween.
    auto e = anim.SetAnimation(0, "Fill", false);
    e->timeScale = 0;
    float length = e->duration;
    tween::Value(0, 10, 10, [&](float v) {
        if (auto c = anim.GetCurrent(0)) c->trackTime = v / 10 * length;
    }).Ease(tween::Ease::Linear);
    driver.StepSeconds(2.5);
    EXPECT_NEAR(anim.pose().fill, 0.25f, 1e-4);
    EXPECT_TRUE(completed.empty());
}

TEST_F(Skeleton, ThePoseSitsOnTopOfTheObjectsOwnTransform) {
    item.rect.size = {100, 100};
    anim.SetAnimation(0, "IdlePointer", true);  // bobs upward, 1.2 s a loop
    item.transform.localPosition = {10, 20, 0};
    driver.Step(12);  // half a loop: the top of the bob
    EXPECT_GT(item.transform.localPosition.y, 25);

    // Game code and tweens see and set the object's own values.
    struct Reader : Component {
        float seen = 0;
        void Update() override { seen = gameObject().transform.localPosition.y; }
    };
    auto& reader = item.AddComponent<Reader>();
    tween::LocalMove(item, {10, 100, 0}, 0.5f);
    driver.Step(1);
    EXPECT_FLOAT_EQ(reader.seen, 20);
    driver.Step(30);
    EXPECT_GT(item.transform.localPosition.y, 100);  // posed on top of the tween's end value
    anim.ClearTracks();
    driver.Step(1);
    EXPECT_FLOAT_EQ(item.transform.localPosition.y, 100);

    item.transform.localPosition = {0, 0, 0};  // set between frames: kept
    anim.SetAnimation(0, "IdlePointer", true);
    driver.Step(12);
    item.SetActive(false);  // leaving gives the object its own transform back
    EXPECT_EQ(item.transform.localPosition, (Vec3{0, 0, 0}));
}

TEST_F(Skeleton, EveryBuiltinAnimationStartsAndEndsInABoundedPose) {
    auto& library = driver.engine().Service<AnimationSystem>().library();
    for (const std::string& name : library.Names()) {
        const AnimationClip* clip = library.Find(name);
        ASSERT_TRUE(clip && clip->evaluate) << name;
        EXPECT_GT(clip->duration, 0) << name;
        for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            Pose p = clip->evaluate(t);
            EXPECT_TRUE(p.alpha >= 0 && p.alpha <= 1) << name << " " << t;
            EXPECT_TRUE(p.fill >= 0 && p.fill <= 1) << name << " " << t;
            EXPECT_TRUE(p.scale.x >= 0 && p.scale.x < 2 && p.scale.y >= 0 && p.scale.y < 2)
                << name << " " << t;
        }
    }
    for (const char* name :
         {"Idle", "ManualSpawn", "Appear", "Visible", "Tapped", "Fill", "TransitionAppear",
          "TransitionDisappear", "SetFullFog", "TransitionFullFogToHalfFog",
          "MergeGoalIconComplete", "walk", "transition_middle_to3"})
        EXPECT_TRUE(library.Find(name)) << name;
    EXPECT_FLOAT_EQ(library.Find("Fill")->evaluate(0.6f).fill, 0.6f);
    EXPECT_FLOAT_EQ(library.Find("TransitionDisappear")->evaluate(1).alpha, 0);
}
