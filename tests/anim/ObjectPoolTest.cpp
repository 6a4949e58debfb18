// Object pools: reuse, prewarm, delayed return, foreign objects and scene loads.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/pool/PoolManager.h"
#include "engine/testing/Driver.h"

using namespace engine;

namespace {

// Reports its callbacks through pointers to the fixture's counters. They are null until the
// builder sets them, after AddComponent has returned, so a callback that ran inside AddComponent
// would be skipped and not counted.
struct Counter : Component {
    int* enabled = nullptr;
    int* awoken = nullptr;
    void Awake() override {
        if (awoken) ++*awoken;
    }
    void OnEnable() override {
        if (enabled) ++*enabled;
    }
};

class Pools : public ::testing::Test {
  protected:
    // Members are initialised in the order they are declared, so the driver exists before the
    // initialisers below ask for the pool and create the canvas.
    testkit::Driver driver;
    ObjectPool& pool = PoolManager::Get().Pool("UI");
    GameObject& canvas = CreateObject("Canvas");
    int built = 0, enabled = 0, awoken = 0;

    void SetUp() override {
        // The pool calls this only when it has no idle object to hand out, which makes `built` the
        // measure of reuse in the tests.
        pool.Register("Toast", [this](GameObject& parent) -> GameObject& {
            ++built;
            GameObject& o = parent.AddChild("Toast");
            auto& c = o.AddComponent<Counter>();
            c.enabled = &enabled;
            c.awoken = &awoken;
            return o;
        });
    }
};

}  // namespace

TEST_F(Pools, ReleasedObjectsAreReusedInsteadOfBuiltAgain) {
    GameObject* a = pool.Spawn("Toast", canvas);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->parent(), &canvas);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_TRUE(pool.IsSpawned(*a));

    pool.Despawn(*a);
    EXPECT_FALSE(a->activeSelf());
    // An idle object is inactive and parked under the pool's own root, away from the canvas it was
    // shown on.
    EXPECT_EQ(a->parent(), pool.root());
    EXPECT_FALSE(pool.IsSpawned(*a));

    GameObject* b = pool.Spawn("Toast", canvas);
    EXPECT_EQ(b, a);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(awoken, 1);
    EXPECT_EQ(enabled, 2);  // each spawn enables it again
    EXPECT_EQ(pool.SpawnedCount("Toast"), 1u);
}

TEST_F(Pools, PrewarmBuildsSleepingObjects) {
    EXPECT_EQ(pool.Prewarm("Toast", 3), 3u);
    EXPECT_EQ(built, 3);
    EXPECT_EQ(awoken, 0);  // idle objects wake on their first spawn
    pool.Spawn("Toast", canvas);
    EXPECT_EQ(pool.IdleCount("Toast"), 2u);
    EXPECT_EQ(awoken, 1);
    EXPECT_EQ(built, 3);
}

TEST_F(Pools, DelayedReturnWaitsScaledSeconds) {
    GameObject* a = pool.Spawn("Toast", canvas);
    pool.Despawn(*a, 0.5f);
    // 0.45 s is short of the 0.5 s delay and the next step brings the total to 0.55 s, so both
    // checks keep clear of the exact frame of the return.
    driver.StepSeconds(0.45);
    EXPECT_TRUE(pool.IsSpawned(*a));
    driver.StepSeconds(0.1);
    EXPECT_FALSE(pool.IsSpawned(*a));
    EXPECT_EQ(pool.IdleCount("Toast"), 1u);
}

TEST_F(Pools, ForeignObjectsUnknownKeysAndDestroyedObjectsAreHandled) {
    GameObject& stranger = canvas.AddChild("Stranger");
    pool.Despawn(stranger);
    // A refused object stays where its owner put it.
    EXPECT_EQ(stranger.parent(), &canvas);
    EXPECT_TRUE(driver.Logged("Canvas/Stranger was not spawned by this pool"));
    EXPECT_EQ(pool.Spawn("Nothing", canvas), nullptr);
    EXPECT_TRUE(driver.Logged("nothing is registered under \"Nothing\""));

    GameObject* a = pool.Spawn("Toast", canvas);
    pool.Despawn(*a);
    pool.Despawn(*a);  // twice: the second is a no-op
    EXPECT_EQ(pool.IdleCount("Toast"), 1u);

    GameObject* b = pool.Spawn("Toast", canvas);
    Destroy(*b);  // destroyed by its owner instead of returned
    // The frame lets the destruction take effect before the count is read.
    driver.Step();
    EXPECT_EQ(pool.SpawnedCount("Toast"), 0u);
    EXPECT_NE(pool.Spawn("Toast", canvas), nullptr);
    // The first spawn built one object and the second reused it; with that one destroyed, the last
    // spawn had to build another.
    EXPECT_EQ(built, 2);
}

TEST_F(Pools, IdleObjectsSurviveASceneLoad) {
    driver.engine().scenes().Register("Next", [](Scene&) {});
    GameObject* a = pool.Spawn("Toast", canvas);
    GameObject* b = pool.Spawn("Toast", canvas);
    pool.Despawn(*a);
    // A Ref reads as empty once its object is destroyed, while the plain pointer `b` would dangle
    // after the load.
    Ref<GameObject> spawned(b);
    driver.LoadScene("Next");
    EXPECT_FALSE(spawned);  // went down with its scene
    EXPECT_EQ(pool.IdleCount("Toast"), 1u);
    EXPECT_EQ(&PoolManager::Get().Pool("UI"), &pool);
    // The fixture's canvas belonged to the scene that was replaced, so the idle object needs a new
    // parent.
    GameObject& fresh = CreateObject("Canvas2");
    EXPECT_EQ(pool.Spawn("Toast", fresh), a);
}
