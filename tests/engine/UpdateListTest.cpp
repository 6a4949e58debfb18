// Which components a frame starts and updates: only those awake, active and enabled (and, for
// Update, whose class has one), in creation order, however the components change meanwhile.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/testing/Driver.h"

using namespace engine;

namespace {

// Shared by the file's components: each call is appended as it runs, so comparing the whole vector
// checks both which components were called and in what order.
std::vector<std::string> g_calls;

// Logs its Start and Update; `onUpdate` runs in its Update (once, unless `repeat`).
struct Probe : Component {
    std::string tag;
    std::function<void()> onUpdate;
    bool repeat = false;
    explicit Probe(std::string t) : tag(std::move(t)) {}
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override {
        g_calls.push_back(tag + ".Update");
        if (!onUpdate) return;
        // The copy belongs to this call, so the action can still run once the member is emptied,
        // and it stays valid whatever the action does to this probe.
        auto action = onUpdate;
        // Emptied before the call so that the next frame's Update is plain. In the "destroys a
        // later one" case a second run would destroy the same component again.
        if (!repeat) onUpdate = {};
        action();
    }
};

// Inherits Probe's Update: still updated.
struct DerivedProbe : Probe {
    using Probe::Probe;
};

// Starts but has no Update of its own.
struct StartOnly : Component {
    void Start() override { g_calls.push_back("startonly.Start"); }
};

// Checked at compile time: an Update inherited from Probe counts as having one, while the one
// every component gets from Component does not.
static_assert(DeclaresUpdate<Probe>());
static_assert(DeclaresUpdate<DerivedProbe>());
static_assert(!DeclaresUpdate<StartOnly>());
static_assert(!DeclaresUpdate<Component>());

class UpdateList : public ::testing::Test {
  protected:
    void SetUp() override { g_calls.clear(); }
    testkit::Driver driver;

    // The object is named after the tag, which lets a test find it again in the scene by the name
    // it logs under.
    Probe& Make(const std::string& tag, GameObject* parent = nullptr) {
        GameObject& o = parent ? parent->AddChild(tag) : CreateObject(tag);
        return o.AddComponent<Probe>(tag);
    }
    // The calls of one frame.
    std::vector<std::string> Frame() {
        // Drops what earlier steps and the test's setup logged, so the result holds one Step's
        // calls. It is returned as a copy, which later frames leave alone.
        g_calls.clear();
        driver.Step();
        return g_calls;
    }
};

using Calls = std::vector<std::string>;

}  // namespace

// Each case changes a probe that has already started, so a Start never appears in the measured
// frame and an empty list means the probe was skipped.
TEST_F(UpdateList, OnlyStartedActiveEnabledComponentsWithAnUpdateAreCalled) {
    struct Case {
        const char* name;
        std::function<void(Probe&)> setUp;
        bool updated;
    };
    const std::vector<Case> cases = {
        {"active and enabled", [](Probe&) {}, true},
        {"disabled", [](Probe& p) { p.SetEnabled(false); }, false},
        {"object inactive", [](Probe& p) { p.gameObject().SetActive(false); }, false},
        {"parent inactive", [](Probe& p) { p.gameObject().parent()->SetActive(false); }, false},
        {"destroyed", [](Probe& p) { Engine::Current().Destroy(p); }, false},
        {"disabled and enabled again",
         [](Probe& p) {
             p.SetEnabled(false);
             p.SetEnabled(true);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& parent = CreateObject("Parent");
        Probe& probe = Make("p", &parent);
        // Has a Start but no Update, so it must add nothing to the measured frame: the count stays
        // 1 in the active case, not 2.
        parent.AddChild("Quiet").AddComponent<StartOnly>();
        driver.Step();  // started
        c.setUp(probe);
        const Calls calls = Frame();
        EXPECT_EQ(calls, c.updated ? Calls{"p.Update"} : Calls{});
        EXPECT_EQ(driver.engine().lastFrameUpdates(), c.updated ? 1u : 0u);
        // Takes the probe along with its parent. If the active case's probe lived on, the disabled
        // case would count 1 update where it expects 0.
        Destroy(parent);
        driver.Step();
    }
}

TEST_F(UpdateList, AComponentWithoutAnUpdateStartsAndIsNeverUpdated) {
    CreateObject("Q").AddComponent<StartOnly>();
    CreateObject("D").AddComponent<DerivedProbe>("d");
    // The whole pass of Starts comes before the first Update, and a component is updated in the
    // same frame it starts.
    EXPECT_EQ(Frame(), (Calls{"startonly.Start", "d.Start", "d.Update"}));
    EXPECT_EQ(Frame(), (Calls{"d.Update"}));
    EXPECT_EQ(driver.engine().lastFrameUpdates(), 1u);
}

TEST_F(UpdateList, CreationOrderHoldsWhateverOrderComponentsComeBackIn) {
    Probe& a = Make("a");
    Probe& b = Make("b");
    Probe& c = Make("c");
    a.SetEnabled(false);  // enabled again after b: still started and updated first
    b.gameObject().SetActive(false);
    a.SetEnabled(true);
    b.gameObject().SetActive(true);
    EXPECT_EQ(Frame(),
              (Calls{"a.Start", "b.Start", "c.Start", "a.Update", "b.Update", "c.Update"}));
    // Here the last one comes back first. If returning components were simply appended, the order
    // would be b, c, a; the frame must still run a, b, c.
    c.gameObject().SetActive(false);
    a.gameObject().SetActive(false);
    c.gameObject().SetActive(true);
    a.gameObject().SetActive(true);
    EXPECT_EQ(Frame(), (Calls{"a.Update", "b.Update", "c.Update"}));
}

// Two frames are compared per case: the one in which a acts and the one after. A change to b or c
// shows at once because they are still ahead; a's change to itself shows only in the second, as
// its own call is already logged.
TEST_F(UpdateList, ChangesDuringAnUpdateTakeEffectAsTheFrameReachesThem) {
    struct Case {
        const char* name;
        // What a's Update does to a (first), b and c (created after it); all three started.
        std::function<void(Probe& a, Probe& b, Probe& c)> act;
        Calls frame, next;
    };
    const std::vector<Case> cases = {
        {"disables a later one",
         [](Probe&, Probe& b, Probe&) { b.SetEnabled(false); },
         {"a.Update", "c.Update"},
         {"a.Update", "c.Update"}},
        {"deactivates a later one's object",
         [](Probe&, Probe&, Probe& c) { c.gameObject().SetActive(false); },
         {"a.Update", "b.Update"},
         {"a.Update", "b.Update"}},
        {"destroys a later one",
         [](Probe&, Probe& b, Probe&) { Engine::Current().Destroy(b); },
         {"a.Update", "c.Update"},
         {"a.Update", "c.Update"}},
        {"disables itself",
         [](Probe& a, Probe&, Probe&) { a.SetEnabled(false); },
         {"a.Update", "b.Update", "c.Update"},
         {"b.Update", "c.Update"}},
        {"destroys its own object",
         [](Probe& a, Probe&, Probe&) { Destroy(a.gameObject()); },
         {"a.Update", "b.Update", "c.Update"},
         {"b.Update", "c.Update"}},
        {"creates a component: it starts next frame",
         [](Probe&, Probe&, Probe&) { CreateObject("n").AddComponent<Probe>("n"); },
         {"a.Update", "b.Update", "c.Update"},
         {"n.Start", "a.Update", "b.Update", "c.Update", "n.Update"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Probe& a = Make("a");
        Probe& b = Make("b");
        Probe& c = Make("c");
        driver.Step();
        // Captures this round's references, so it must run before the round ends; the first Frame
        // below uses it up.
        a.onUpdate = [&] { k.act(a, b, c); };
        EXPECT_EQ(Frame(), k.frame);
        EXPECT_EQ(Frame(), k.next);
        // A name that is not found is skipped: a has destroyed its own object in one case, and n
        // is created only in the last.
        for (const char* name : {"a", "b", "c", "n"})
            if (GameObject* o = driver.engine().scenes().activeScene()->Find(name)) Destroy(*o);
        driver.Step();
    }
}

TEST_F(UpdateList, AComponentBroughtBackDuringAnUpdateIsCalledOnlyWhenStillAhead) {
    Probe& a = Make("a");
    Probe& b = Make("b");
    Probe& c = Make("c");
    driver.Step();
    // Switched off after the first step, so both have started and bringing them back gives an
    // Update without a second Start.
    a.SetEnabled(false);
    c.SetEnabled(false);
    // b brings back a (already passed this frame) and c (still ahead).
    b.onUpdate = [&] {
        a.SetEnabled(true);
        c.SetEnabled(true);
    };
    EXPECT_EQ(Frame(), (Calls{"b.Update", "c.Update"}));
    EXPECT_EQ(Frame(), (Calls{"a.Update", "b.Update", "c.Update"}));
    // Switched off and on again within one Update: called once, in its place.
    a.onUpdate = [&] {
        // b's own action was used up two frames ago, so only a changes anything here.
        b.SetEnabled(false);
        b.SetEnabled(true);
    };
    EXPECT_EQ(Frame(), (Calls{"a.Update", "b.Update", "c.Update"}));
}

// Unlike a component created during an Update, which waits a frame, one created during the Start
// pass is started and updated in that same frame.
TEST_F(UpdateList, AStartThatEnablesOrCreatesOthersStartsThoseAheadInTheSamePass) {
    struct Starter : Component {
        std::function<void()> action;
        void Start() override {
            g_calls.push_back("s.Start");
            // Called without a check for an empty function, so the action has to be set before the
            // first frame runs this Start.
            action();
        }
    };
    Probe& early = Make("early");
    early.SetEnabled(false);
    Starter& starter = CreateObject("s").AddComponent<Starter>();
    Probe& late = Make("late");
    late.SetEnabled(false);
    starter.action = [&] {
        early.SetEnabled(true);
        late.SetEnabled(true);
        CreateObject("made").AddComponent<Probe>("made");
    };
    // early was created before s, so the pass has gone by it. Though enabled by the time Updates
    // run, it gets none until it has started, in the next frame.
    EXPECT_EQ(Frame(),
              (Calls{"s.Start", "late.Start", "made.Start", "late.Update", "made.Update"}));
    EXPECT_EQ(Frame(), (Calls{"early.Start", "early.Update", "late.Update", "made.Update"}));
}
