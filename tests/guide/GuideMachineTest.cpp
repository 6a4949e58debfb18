// The tutorial's machine on small test sections: the flow commands, resuming by recorded steps,
// completion, unknown and broken scripts, the flags a Modifier sets and the marker registry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/DB.h"
#include "database/guide/GuideDbo.h"
#include "engine/save/SaveStore.h"
#include "global/Context.h"
#include "global/GuideMarker.h"
#include "guide/GuideContext.h"
#include "guide/GuideManager.h"
#include "kit/event/GameEvent.h"
#include "tests/database/Session.h"

using namespace dbtest;
using Game::Logics::Global::GuideIdMarker;
using Game::Logics::Guide::GuideContext;
using Game::Logics::Guide::GuideManager;

namespace {

// A running game with the tutorial's manager, the guide events it hears, and the hall's
// "next section" requests.
class Guide : public ::testing::Test {
  protected:
    // The session comes first so that the game is running when the manager is fetched, and the
    // manager must be there before it is connected. The sections are cleared last, leaving an
    // empty list for the test to fill with Add.
    void SetUp() override {
        _run = std::make_unique<Session>(_dir, Local(2026, 3, 1));
        _manager = GuideManager::Instance();
        Game::Logics::Global::Context::guide().Connect(*_manager);  // as the wiring does
        // Only the test's own sections: the shipped ones would win by their names.
        GuideManager::StrongMachine().guideSections.clear();
        // The fixture's own address identifies both subscriptions, and TearDown removes them by
        // it.
        GuideContext::ListenEvent(this,
                                  [this](const std::string& name) { _heard.push_back(name); });
        ZRKit::EventManager::AddListener(GameEvent::HallCheckNextGuide, this,
                                         [this](const std::any&) { ++_nextGuide; });
    }
    // Both callbacks capture this fixture, so they must be gone before it is destroyed; an event
    // sent later would otherwise write into dead members. The session is still alive here, since
    // members are destroyed after TearDown.
    void TearDown() override {
        GuideContext::CancelListenEvent(this);
        ZRKit::EventManager::RemoveListener(GameEvent::HallCheckNextGuide, this);
    }

    // A section "name" with id `id` and the given commands (JSON array text).
    void Add(const std::string& name, int id, const std::string& commands) {
        // The id is written as a string here, while other scripts in these tests give a plain
        // number; the machine takes both forms. The made-up path is what error messages show as
        // the file.
        _manager->AddSection(
            name, R"({"Id": ")" + std::to_string(id) + R"(", "Commands": )" + commands + "}",
            "test/" + name + ".json");
    }
    // Recorded by default, so a sent event also leaves its step in the save. Tests pass false
    // where the step should leave no progress behind.
    static std::string Send(const std::string& name, bool record = true) {
        return R"({"Type": "SendEvent", "EventName": ")" + name + R"(", "IsRecord": )" +
               (record ? "true" : "false") + "}";
    }
    void Step(int frames = 1) { _run->driver().Step(frames); }
    bool Running() { return GuideManager::StrongMachine().IsRunning(); }

    // Declared before the session so that it outlives it, because members are destroyed in reverse
    // order.
    testsupport::TempFolder _dir;
    std::unique_ptr<Session> _run;
    GuideManager* _manager = nullptr;
    std::vector<std::string> _heard;
    int _nextGuide = 0;
};

// Run does not wait for a frame: it carries out commands until one has to wait. So "A" is heard as
// soon as Run returns, and "B" only once the 2 seconds have passed.
TEST_F(Guide, ASequenceSendsWaitsInGameTimeAndThenEndsTheSection) {
    Add("S", 7,
        "[{\"Type\": \"Sequence\", \"Commands\": [" + Send("A") +
            R"(, {"Type": "Wait", "Time": 2}, )" + Send("B") + "]}]");
    ASSERT_TRUE(_manager->Run("S"));
    EXPECT_TRUE(Running());
    EXPECT_TRUE(Game::Logics::Global::Context::tutorial().IsSectionRunning());
    EXPECT_EQ(_heard, (std::vector<std::string>{"A"}));
    EXPECT_FALSE(_manager->Run("S")) << "one section at a time";
    _run->driver().StepSeconds(1.5);
    EXPECT_EQ(_heard, (std::vector<std::string>{"A"}));
    // 1.5 s and 1.0 s make 2.5 s, past the wait of 2. "B" is the last command, so sending it also
    // ends the section.
    _run->driver().StepSeconds(1.0);
    EXPECT_EQ(_heard, (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(Running());
    EXPECT_FALSE(Game::Logics::Global::Context::tutorial().IsSectionRunning());
    // The request for the next section goes out once, when this one ends; the refused second Run
    // adds none.
    EXPECT_EQ(_nextGuide, 1);
    // The machine still names the ended section as current, so Current() alone does not tell
    // whether one is running.
    EXPECT_EQ(GuideManager::StrongMachine().Current()->Name(), "S");
    EXPECT_TRUE(_run->driver().Logged("运行S"));
    EXPECT_TRUE(_run->driver().Logged("完成S"));
}

TEST_F(Guide, ASectionResumesAtItsFirstUnrecordedStepAndSkipsRecordedOnes) {
    struct Case {
        std::vector<int> recorded;
        std::vector<std::string> sent;
    };
    // Recorded steps are skipped wherever they stand, not just at the front: with step 2 recorded,
    // s0 and s1 run, s2 is left out, and s3 and s4 follow.
    const Case cases[] = {
        {{}, {"s0", "s1", "s2", "s3", "s4"}},
        {{0, 1, 2, 3}, {"s4"}},
        {{2}, {"s0", "s1", "s3", "s4"}},
        {{0, 2}, {"s1", "s3", "s4"}},
        // Every step recorded but the section not completed: step 0 runs again, then it ends.
        {{0, 1, 2, 3, 4}, {"s0"}},
    };
    int id = 100;
    for (const Case& c : cases) {
        // A new id for each case, 101 to 105, because progress is saved by id and steps recorded
        // in one case would be skipped in the next.
        ++id;
        std::string name = "R" + std::to_string(id);
        Add(name, id,
            "[" + Send("s0") + "," + Send("s1") + "," + Send("s2") + "," + Send("s3") + "," +
                Send("s4") + "]");
        // Puts the steps into the save before the section starts, as an earlier, interrupted run
        // would have left them.
        for (int step : c.recorded)
            DB::guideDbo().RecordStep(id, step);
        _heard.clear();
        ASSERT_TRUE(_manager->Run(name));
        Step();
        EXPECT_EQ(_heard, c.sent) << name;
        EXPECT_FALSE(Running());
    }
}

// Both sections end inside their Run call, which is why the second can start with no frame in
// between. Reaching the end is not enough to be completed: "Again" ends too, but has no Save.
TEST_F(Guide, OnlyASaveCompletesASectionAndACompletedOneNeverRunsAgain) {
    Add("Once", 1, "[" + Send("x") + R"(, {"Type": "Save"}])");
    Add("Again", 2, "[" + Send("y", false) + "]");
    ASSERT_TRUE(_manager->Run("Once"));
    ASSERT_TRUE(_manager->Run("Again"));
    EXPECT_TRUE(DB::guideDbo().IsCompleted(1));
    EXPECT_FALSE(DB::guideDbo().IsCompleted(2));
    EXPECT_FALSE(_manager->Run("Once"));
    EXPECT_TRUE(_manager->Run("Again")) << "no Save: it stays startable";
    // A name that no section has is refused like a completed one, by returning false.
    EXPECT_FALSE(_manager->Run("Missing"));
    // Written into the store at once.
    EXPECT_NE(
        DB::Settings().Find(Game::Logics::Guide::GuideDbo::Key)->dump().find("\"guideIds\":[1]"),
        std::string::npos);
}

// The first Run takes section 11, whose Save completes it. The second Run passes over 11 as
// completed and starts 12, which has the same name.
TEST_F(Guide, TwoSectionsOfOneNameTheFirstThatCanStartWins) {
    Add("Twin", 11, "[" + Send("first") + R"(, {"Type": "Save"}])");
    Add("Twin", 12, "[" + Send("second") + "]");
    ASSERT_TRUE(_manager->Run("Twin"));
    ASSERT_TRUE(_manager->Run("Twin"));
    EXPECT_EQ(_heard, (std::vector<std::string>{"first", "second"}));
}

TEST_F(Guide, AnUnknownCommandIsLoggedAndTheSectionGoesOn) {
    // Two kinds of unknown type: the number 99, which is dropped, and an unknown name, whose
    // nested commands still run.
    Add("U", 3,
        R"([{"Type": 99}, {"Type": "NoSuchType", "Commands": [)" + Send("inner") + "]}, " +
            Send("after") + "]");
    ASSERT_TRUE(_manager->Run("U"));
    EXPECT_TRUE(_run->driver().Logged("未知的引导命令 99"));
    EXPECT_TRUE(_run->driver().Logged("test/U.json: /Commands/0"));
    // A name that names no type is a Sequence of its own commands.
    EXPECT_EQ(_heard, (std::vector<std::string>{"inner", "after"}));
    // Steps keep their positions: "after" is step 2 even though step 0 was left out.
    EXPECT_TRUE(DB::guideDbo().IsCompletedStep(3, 2));
}

TEST_F(Guide, ABrokenScriptIsRefusedWithItsFileAndPathAndTheNextSectionStarts) {
    struct Case {
        std::string text;
        std::string reported;
    };
    // The path goes as deep as the fault can be placed. Text cut short names only the file, a Wait
    // without a Time is reported at the command, and a Time of the wrong type at the value itself.
    const Case cases[] = {
        {"{\"Id\": 4, \"Commands\": [", "test/Broken.json"},
        {R"({"Id": "four", "Commands": []})", "test/Broken.json: /Id"},
        {R"({"Id": 4, "Commands": [{"Type": "Wait"}]})", "test/Broken.json: /Commands/0"},
        {R"({"Id": 4, "Commands": [{"Type": "Wait", "Time": "soon"}]})",
         "test/Broken.json: /Commands/0/Time"},
        {R"({"Id": 4, "Commands": [{"Type": "SendEvent", "EventName": "e", "IsRecord": 3}]})",
         "test/Broken.json: /Commands/0/IsRecord"},
    };
    for (const Case& c : cases) {
        _manager->AddSection("Broken", c.text, "test/Broken.json");
        EXPECT_FALSE(_manager->Run("Broken")) << c.text;
        EXPECT_TRUE(_run->driver().Logged(c.reported)) << c.reported;
        EXPECT_FALSE(Running());
        // Sections of one name are tried in turn, so the broken one has to go before the next case
        // adds another under the same name.
        GuideManager::StrongMachine().guideSections.clear();
    }
    Add("Fine", 5, "[" + Send("ok") + "]");
    EXPECT_TRUE(_manager->Run("Fine"));
}

// Run makes the first pass itself and each frame makes another, so X is sent 1 + 2 = 3 times
// before the awaited event comes. A child that is done does not drop out; it runs again as long as
// a sibling still waits.
TEST_F(Guide, AParallelRunsEveryChildEachFrameUntilAllAreDone) {
    Add("P", 6,
        R"([{"Type": "Parallel", "Commands": [{"Type": "WaitEvent", "EventName": "Merge_Item"}, )" +
            Send("X", false) + "]}, " + Send("end") + "]");
    ASSERT_TRUE(_manager->Run("P"));
    Step(2);
    EXPECT_EQ(_heard, (std::vector<std::string>{"X", "X", "X"}));
    GuideContext::Emit("Merge_Item");
    // Cleared after Emit, so that the list holds only what the next frame sends. In that frame X
    // is sent once more, the parallel is done, and "end" follows without waiting for another
    // frame.
    _heard.clear();
    Step();
    EXPECT_EQ(_heard, (std::vector<std::string>{"X", "end"}));
    EXPECT_FALSE(Running());
}

// Spawn_Item is sent at step 0, about a second before the parallel at step 2 is reached. A
// WaitEvent that began to listen only when reached would miss it and wait forever.
TEST_F(Guide, AWaitEventListensFromTheSectionsStartAndARecordedChildRecordsItsStep) {
    Add("W", 8,
        "[" + Send("Spawn_Item", false) + R"(, {"Type": "Wait", "Time": 1}, )" +
            R"({"Type": "Parallel", "Commands": [{"Type": "WaitEvent", "EventName": "Spawn_Item", "IsRecord": true}, {"Type": "WaitEvent", "EventName": "never"}]}])");
    ASSERT_TRUE(_manager->Run("W"));
    _run->driver().StepSeconds(1.5);
    EXPECT_TRUE(Running()) << "the second child still waits";
    // The parallel itself is not finished, as its other child waits for an event that does not
    // come. One recorded child is enough to record the whole step, under the parallel's position
    // in the section.
    EXPECT_TRUE(DB::guideDbo().IsCompletedStep(8, 2))
        << "the event came before the step was reached";
    // The Wait at step 1 has passed but is not marked IsRecord, so passing it leaves nothing in
    // the save.
    EXPECT_FALSE(DB::guideDbo().IsCompletedStep(8, 1));
}

// The first two modifiers take effect. The next three name an unknown flag, give a value that is
// not a boolean, and name another class; each is passed over and the section goes on to "done".
TEST_F(Guide, AModifierSetsTheContextsFlagsByNameAndNeverFails) {
    auto* context = GameContext::Instance();
    Add("M", 9,
        R"([{"Type": "Modifier", "ClassName": "GameContext", "FieldName": "canSpawn", "FieldValue": false},
            {"Type": "Modifier", "ClassName": "GameContext", "FieldName": "noAllowMerge", "FieldValue": true},
            {"Type": "Modifier", "ClassName": "GameContext", "FieldName": "gold", "FieldValue": true},
            {"Type": "Modifier", "ClassName": "GameContext", "FieldName": "canSpawn", "FieldValue": "yes"},
            {"Type": "Modifier", "ClassName": "Other", "FieldName": "canSpawn", "FieldValue": true},
            {"Type": "Pause"}, {"Type": "Resume"}, )" +
            Send("done") + "]");
    ASSERT_TRUE(_manager->Run("M"));
    // Still false after the later modifiers that tried "yes" and another class's true, so neither
    // of them touched the flag.
    EXPECT_FALSE(context->canSpawn);
    EXPECT_TRUE(context->noAllowMerge);
    EXPECT_TRUE(_run->driver().Logged("GameContext has no flag \"gold\""));
    EXPECT_EQ(_heard, (std::vector<std::string>{"done"}));
    // The context is reached through Instance(), so the flags are put back by hand and do not
    // carry over into whatever uses it next.
    context->canSpawn = true;
    context->noAllowMerge = false;
}

TEST_F(Guide, OnlyTheLastSectionReportsTheEndOfTheTutorial) {
    Add(GuideContext::PlayGuide5, 15, "[" + Send("a") + "]");
    Add(GuideContext::PlayGuide6, 16, "[" + Send("b") + "]");
    ASSERT_TRUE(_manager->Run(GuideContext::PlayGuide5));
    Step();
    // This has to be checked before the last section runs, since that run writes the very line
    // that must be absent here.
    EXPECT_FALSE(_run->driver().Logged("发送埋点事件[Event_GuideEnd]"));
    ASSERT_TRUE(_manager->Run(GuideContext::PlayGuide6));
    Step();
    EXPECT_TRUE(_run->driver().Logged("发送埋点事件[Event_GuideEnd]"));
}

// Neither section has a Save and neither Run starts, yet both ids end up completed. The ids come
// from the sections that were added, so these have to be in place before the first Run.
TEST_F(Guide, WithNoGuideAGameWithoutTutorialProgressHasEverySectionFinished) {
    Add("A", 21, "[" + Send("a") + "]");
    Add("B", 22, "[" + Send("b") + "]");
    GuideManager::SetNoGuide(true);
    EXPECT_FALSE(_manager->Run("A"));
    EXPECT_FALSE(_manager->Run("B"));
    // The switch is static, so it is turned off again here; the ids already marked as finished
    // stay in the save.
    GuideManager::SetNoGuide(false);
    EXPECT_EQ(DB::guideDbo().guideIds, (std::vector<int>{21, 22}));
    EXPECT_TRUE(DB::guideDbo().guideSpawns.empty());
    // No event was heard, so the sections were marked as finished without running their commands.
    EXPECT_TRUE(_heard.empty());
}

// Two live markers share a key, and the lookup returns the one added first. When its object is
// destroyed, the other takes its place without registering again.
TEST_F(Guide, TheRegistryFindsLiveMarkersByKeyAndWarnsForMissingOnes) {
    auto& a = _run->driver().engine().CreateObject("a");
    a.AddComponent<GuideIdMarker>().targetId = "BtnBoard";
    auto& b = _run->driver().engine().CreateObject("b");
    auto& second = b.AddComponent<GuideIdMarker>();
    second.targetId = "BtnBoard";
    EXPECT_EQ(_manager->FindTargetMarker("BtnBoard")->gameObject().name, "a");
    _run->driver().engine().Destroy(a);
    // A frame passes after Destroy so that the object is gone before the key is looked up again.
    Step();
    EXPECT_EQ(_manager->FindTargetMarker("BtnBoard"), &second);
    EXPECT_EQ(_manager->FindTargetMarker("Nope"), nullptr);
    EXPECT_TRUE(_run->driver().Logged("没有找到对应的引导对象！ Nope"));
    // The plural lookup is narrower than the single one: it returns an empty list although the
    // marker on "b" is live and has just been found by the same key.
    EXPECT_TRUE(_manager->FindTargetMarkers("BtnBoard").empty()) << "not under the board";
}

// --no-guide is the choice of one run: the next game in the same process (the next test) plays
// the tutorial unless it asks again.
TEST(GuideNoGuide, TheChoiceEndsWithItsRun) {
    {
        testsupport::TempFolder skipped;
        Session run(skipped, Local(2026, 3, 1));
        // Set while this session is alive; the closing brace then ends the session before the next
        // one is built.
        GuideManager::SetNoGuide(true);
    }
    // A new folder, so that progress saved by the first run cannot be the reason for what the
    // second one does.
    testsupport::TempFolder dir;
    Session run(dir, Local(2026, 3, 1));
    GuideManager* manager = GuideManager::Instance();
    GuideManager::StrongMachine().guideSections.clear();
    // The one-second wait keeps the section from ending inside Run. A true result therefore means
    // that it really started, and the check of id 9 that it was not marked as finished beforehand.
    manager->AddSection("S", R"({"Id": "9", "Commands": [{"Type": "Wait", "Time": 1}]})",
                        "test/S.json");
    EXPECT_TRUE(manager->Run("S"));
    EXPECT_FALSE(DB::guideDbo().IsCompleted(9));
}

}  // namespace
