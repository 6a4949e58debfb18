// The engine's frame order and object lifetime, as a game component sees them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/testing/Driver.h"

using namespace engine;

namespace {

// One log for all recorders, so the order of calls across objects can be checked, and global so
// that it still holds the calls of components already destroyed.
std::vector<std::string> g_calls;

// Writes each hook it receives to g_calls as tag and hook name, such as "a.Awake". The tag tells
// recorders apart when several share the log.
struct Recorder : Component {
    std::string tag;
    explicit Recorder(std::string t) : tag(std::move(t)) {}
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
    void OnApplicationPause(bool p) override { g_calls.push_back(tag + (p ? ".Pause" : ".Resume")); }
};

class EngineLifecycle : public ::testing::Test {
protected:
    // The log outlives a test, so entries left by the previous one are dropped before the body
    // runs.
    void SetUp() override { g_calls.clear(); }
    testkit::Driver driver;
};

}  // namespace

TEST_F(EngineLifecycle, ComponentHooksRunInTheDocumentedOrder) {
    auto& object = CreateObject("A");
    object.AddComponent<Recorder>("a");
    // Awake and OnEnable run inside AddComponent, before any frame; Start waits for the first
    // frame and comes just before the first Update.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    driver.Step(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update",
                                                 "a.Update"}));
    g_calls.clear();
    // The frame stepped while the object is off adds no Update, and turning it on again repeats
    // neither Awake nor Start. Destroy only marks the object, so its hooks are not in the log
    // until the next Step.
    object.SetActive(false);
    driver.Step();
    object.SetActive(true);
    Destroy(object);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.OnDisable", "a.OnEnable"}));
    driver.Step();
    EXPECT_EQ(g_calls.back(), "a.OnDestroy");
}

TEST_F(EngineLifecycle, InactiveObjectsWakeOnFirstActivationAndRefsGoNullAfterDestroy) {
    auto& parent = CreateObject("P");
    // Switched off before the child exists, so adding the recorder wakes nothing. The child's own
    // flag stays on; it is inactive only through its parent, and activating the parent wakes it.
    parent.SetActive(false);
    auto& child = parent.AddChild("C");
    auto& rec = child.AddComponent<Recorder>("c");
    Ref<Recorder> ref(rec);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    Destroy(parent);
    EXPECT_TRUE(ref);  // deferred to the end of the frame
    driver.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(EngineLifecycle, SceneLoadWakesAfterTheBuilderAndReplacesTheScene) {
    auto& scenes = driver.engine().scenes();
    scenes.Register("First", [](Scene& s) {
        s.CreateObject("one").AddComponent<Recorder>("one");
        s.CreateObject("two").AddComponent<Recorder>("two");
        // Logged last in the builder yet expected first: objects made here sleep until the builder
        // returns, so a component's Awake can rely on the whole scene being there.
        g_calls.push_back("built");
    });
    scenes.Register("Second", [](Scene& s) { s.CreateObject("three"); });
    driver.LoadScene("First");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"built", "one.Awake", "one.OnEnable", "two.Awake",
                                                 "two.OnEnable"}));
    auto& keep = CreateObject("keeper");
    // The keeper moves to the persistent scene, so it outlives the change. The address check at
    // the end shows that it is the same object and not a copy.
    scenes.DontDestroyOnLoad(keep);
    g_calls.clear();
    auto load = scenes.LoadSceneAsync("Second");
    // The old scene still gets its full frame, Start and Update, before the switch. It is then
    // taken down object by object: one is disabled and destroyed before two is touched.
    driver.Step();
    EXPECT_EQ(load->status, SceneLoad::Status::Succeeded);
    EXPECT_EQ(scenes.activeScene()->name(), "Second");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"one.Start", "two.Start", "one.Update",
                                                 "two.Update", "one.OnDisable",
                                                 "one.OnDestroy", "two.OnDisable", "two.OnDestroy"}));
    EXPECT_EQ(scenes.persistentScene().Find("keeper"), &keep);
}

TEST_F(EngineLifecycle, FailedAndUnknownLoadsReportFailure) {
    auto& scenes = driver.engine().scenes();
    scenes.Register("main_scene", [](Scene&) {});
    // Only the next load of this scene fails, so the retry below succeeds. An unknown name also
    // gives back a handle that ends as Failed, so callers check the status in both cases.
    scenes.FailNextLoads("main_scene", 1);
    auto first = scenes.LoadSceneAsync("main_scene");
    auto unknown = scenes.LoadSceneAsync("nowhere");
    driver.Step();
    EXPECT_EQ(first->status, SceneLoad::Status::Failed);
    EXPECT_EQ(unknown->status, SceneLoad::Status::Failed);
    auto second = scenes.LoadSceneAsync("main_scene");
    driver.Step();
    EXPECT_EQ(second->status, SceneLoad::Status::Succeeded);
}

TEST_F(EngineLifecycle, PauseAndTimeFollowTheManualClock) {
    CreateObject("A").AddComponent<Recorder>("a");
    // 60 frames make one second, so dt is 1/60.
    driver.Step(60);
    EXPECT_NEAR(Time::time(), 1.0, 1e-4);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0, 1e-4);
    g_calls.clear();
    driver.Background(90);
    EXPECT_EQ(g_calls[0], "a.Pause");
    EXPECT_EQ(g_calls[1], "a.Resume");
    // 1 second of frames and 90 in the background make 91, and Background itself runs one more
    // frame on return, hence the extra dt. Game time gets only that dt.
    EXPECT_NEAR(Time::realtimeSinceStartup(), 91.0 + driver.dt(), 1e-3);
    EXPECT_NEAR(Time::time(), 1.0 + driver.dt(), 1e-4);  // no frames ran in the background
    // At half speed 60 frames add 0.5 seconds of game time, which takes 1.0 + dt to 1.5 + dt.
    Time::SetTimeScale(0.5f);
    driver.Step(60);
    EXPECT_NEAR(Time::time(), 1.5 + driver.dt(), 1e-4);
}

TEST_F(EngineLifecycle, ObjectsFindTheirPathsAndComponents) {
    auto& root = CreateObject("UI Root");
    auto& panel = root.AddChild("Panel");
    auto& button = panel.AddChild("Button");
    button.AddComponent<Recorder>("b");
    // An object's Find takes a path below itself, without its own name, while the scene's Find
    // starts with the root object's name, just as Path() writes it.
    EXPECT_EQ(root.Find("Panel/Button"), &button);
    EXPECT_EQ(button.Path(), "UI Root/Panel/Button");
    EXPECT_EQ(driver.engine().scenes().activeScene()->Find("UI Root/Panel/Button"), &button);
    // Hides the button through its parent. The plain search skips inactive objects; passing true
    // includes them.
    panel.SetActive(false);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(FindObjectOfType<Recorder>(true), nullptr);
    // Position 0 puts the button ahead of Panel. Its own flag was never turned off, so leaving the
    // inactive panel is enough to make it active again.
    button.SetParent(&root, 0);
    EXPECT_EQ(root.child(0).name, "Button");
    EXPECT_TRUE(button.activeInHierarchy());
}
