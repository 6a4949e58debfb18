// The shipped tutorial on the real main scene, played as a new player plays it: the welcome
// starts by itself and only the mask's hole lets a tap through; the first merge and the seed
// bag's steps wait for the player and the scripted spawns make the pair; a game ended in the
// middle of a section resumes at its first unrecorded step with the spent spawns still spent;
// a finished section never comes back. (The demo plays the whole tutorial: DemoScript.)
#include <gtest/gtest.h>

#include <memory>

#include "board/BoardGame.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "database/guide/GuideDbo.h"
#include "database/quest/GameQuestDbo.h"
#include "engine/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/board/GameBlockItem.h"
#include "gameplay/board/GameBoardBlock.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/map/GameQuestDetail.h"
#include "global/CommonAlert.h"
#include "global/CommonTip.h"
#include "global/Context.h"
#include "guide/GuideCharacterDialogue.h"
#include "guide/GuideCommandItemFinger.h"
#include "guide/GuideDialogue.h"
#include "guide/GuideFinger.h"
#include "guide/GuideManager.h"
#include "guide/GuideMask.h"
#include "guide/GuideMaskCommands.h"
#include "hall/HallCtl.h"
#include "support/TempFolder.h"

namespace {

using boardtest::BoardGame;
using Game::Logics::Database::DB;
using Game::Logics::Guide::GuideFinger;
using Game::Logics::Guide::GuideManager;

constexpr const char* Hole = "Popup Root/GuideMask/ClickArea";
constexpr const char* Next = "Popup Root/GuideCharacterDialogue/Box";
constexpr const char* BoardButton = "UI Root/Hall/HallButtons/BtnBoard";
constexpr const char* SignIn = "Popup Root/HallPopups/HallSignIn";
constexpr const char* Sell = "UI Root/Board/ItemStatusBar/Card/BtnBuy/Face";

bool AlertShown() {
    auto* alert = Game::Logics::Global::Context::alert().Get();
    return alert && alert->shown();
}

// A new game with the tutorial, as it opens (the hall; no sign-in while a section runs).
struct Tutorial {
    testsupport::TempFolder saves;
    std::unique_ptr<BoardGame> game;

    explicit Tutorial(double clockStart = 1.8e9) { Start(clockStart); }
    void Start(double clockStart) {
        engine::testkit::DriverOptions o;
        o.clockStart = clockStart;
        game.reset();
        game = std::make_unique<BoardGame>(saves.path(), o, BoardGame::View::Opening,
                                           BoardGame::Tutorial::Played);
        game->Wait(0.5);
    }
    // Ends the game once its records are on disk (the save ticks every second).
    void Quit() {
        game->Wait(1.5);
        game.reset();
    }
    engine::testkit::Driver& d() { return game->driver(); }
    std::string Section() {
        auto* current = GuideManager::StrongMachine().Current();
        return GuideManager::StrongMachine().IsRunning() && current ? current->Name() : "";
    }
    int Id() { return GuideManager::StrongMachine().Current()->GetId(); }
    bool Recorded(int step) { return DB::guideDbo().IsCompletedStep(Id(), step); }
    void Back(double wait) {
        engine::Engine::Current().Service<engine::Input>().PushEscape();
        game->Wait(wait);
    }
    void Press(const char* path, double wait) {
        auto tapped = d().TapObject(path);
        ASSERT_TRUE(tapped) << path << ": " << tapped.error;
        game->Wait(wait);
    }
    engine::Vec2 Centre(const char* path) {
        return engine::Engine::Current()
            .Service<engine::UiSystem>()
            .CanvasRectOf(*d().FindObject(path))
            .center();
    }
    bool OnBoard() {
        auto* hall = engine::FindObjectOfType<Game::Logics::Hall::HallCtl>();
        return hall->IsBoardShown() && !hall->switching();
    }
    // The tutorial's fingers on screen.
    int Fingers() {
        int n = 0;
        for (const auto& child : GuideManager::Instance()->OverlayParent().children())
            if (child->activeInHierarchy() && child->GetComponent<GuideFinger>()) ++n;
        return n;
    }
    std::string Dialogue() { return GuideManager::Instance()->DialogueOverlay().Shown(); }

    // Does the one thing the tutorial shows, as a player following it would: "next" on the
    // cat's speech, a tap in the mask's hole, or the drag or tap the finger draws; false when it
    // shows nothing to do.
    bool Follow() {
        if (d().TapObject(Next) || d().TapObject(Hole)) return true;
        for (const auto& child : GuideManager::Instance()->OverlayParent().children()) {
            auto* finger = child->GetComponent<GuideFinger>();
            if (!finger || !child->activeInHierarchy()) continue;
            auto& ui = engine::Engine::Current().Service<engine::UiSystem>();
            if (finger->Playing() == GuideFinger::Anim::Drag && finger->DragFrom() &&
                finger->DragTo()) {
                engine::Vec2 a = ui.CanvasRectOf(*finger->DragFrom()).center();
                engine::Vec2 b = ui.CanvasRectOf(*finger->DragTo()).center();
                d().Drag(a.x, a.y, b.x, b.y);
                return true;
            }
            if (finger->Target()) {
                engine::Vec2 p = ui.CanvasRectOf(*finger->Target()).center();
                d().Tap(p.x, p.y);
                return true;
            }
        }
        return false;
    }
    // Follows the tutorial for at most `actions` actions, or to its end.
    void FollowFor(int actions) {
        for (int i = 0; i < actions && !DB::guideDbo().IsCompleted(107); ++i) {
            int idle = 0;
            while (!Follow() && idle++ < 40)
                game->Wait(0.25);
            game->Wait(0.6);
        }
    }

    // The welcome up to its merge step: "next", then the board button's hole.
    void ToFirstMerge() {
        Press(Next, 0.5);
        Press(Hole, 2);
    }
    // The rest of the welcome and the first hand-in.
    void ThroughFirstHandIn() {
        game->Drag(2, 0, 3, 0);
        game->Wait(1);
        Press(Hole, 1.5);  // back to the room
        Press(Hole, 0.8);  // the plant stand's marker
        Press(Hole, 3.2);  // "Done"
        Press(Next, 0.5);
    }
};

TEST(Tutorial, ANewGameStartsTheWelcomeAndOnlyTheHolePassesATap) {
    Tutorial t;
    EXPECT_EQ(t.Section(), "Welcome_Guide");
    EXPECT_FALSE(t.d().FindObject(SignIn)->activeSelf()) << "the sign-in waits for the tutorial";
    t.Press(Next, 0.5);
    auto* mask = Game::Logics::Guide::GuideCommandMask::Mask().Get();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->Target(), t.d().FindObject(BoardButton));
    // Elsewhere the dark layer takes the tap: the bag's button does nothing.
    engine::Vec2 bag = t.Centre("UI Root/Hall/HallButtons/BtnInventory");
    t.d().Tap(bag.x, bag.y);
    t.game->Wait(0.5);
    EXPECT_FALSE(t.d().FindObject("Popup Root/GameInventory")->activeSelf());
    EXPECT_FALSE(t.OnBoard());
    // On the hole the player's tap reaches the board button.
    engine::Vec2 board = t.Centre(BoardButton);
    t.d().Tap(board.x, board.y);
    t.game->Wait(2);
    EXPECT_TRUE(t.OnBoard());
    EXPECT_EQ(t.Section(), "Welcome_Guide");
}

TEST(Tutorial, TheMergeAndTheSeedBagStepsWaitForThePlayerAndTheSpawnsMakeAPair) {
    Tutorial t;
    t.ToFirstMerge();
    const int merge = 8;  // the welcome's ItemFinger
    t.game->Wait(3);
    EXPECT_FALSE(t.Recorded(merge));
    EXPECT_EQ(t.Fingers(), 1);
    // A drop on an empty cell is no merge: the finger comes back and the step still waits.
    t.game->Drag(2, 0, 1, 0);
    t.game->Wait(0.5);
    EXPECT_FALSE(t.Recorded(merge));
    EXPECT_EQ(t.Fingers(), 1);
    t.game->Drag(1, 0, 3, 0);
    t.game->Wait(0.5);
    EXPECT_TRUE(t.Recorded(merge));
    EXPECT_EQ(t.game->Cell(3, 0), "Flower:2");
    t.Press(Hole, 1.5);
    t.Press(Hole, 0.8);
    t.Press(Hole, 3.2);
    t.Press(Next, 0.5);
    ASSERT_EQ(t.Section(), "Play_Guide2");
    t.Press(Hole, 2);
    const int firstSpawn = 5;
    t.game->Tap(0, 0);  // selects the seed bag: nothing grows yet
    t.game->Wait(0.8);
    EXPECT_FALSE(t.Recorded(firstSpawn));
    t.game->Tap(0, 0);
    t.game->Wait(1.2);
    EXPECT_TRUE(t.Recorded(firstSpawn));
    t.game->Tap(0, 0);
    t.game->Wait(1.2);
    EXPECT_TRUE(t.Recorded(firstSpawn + 1));
    // The two scripted sprouts landed in the first empty cells.
    EXPECT_EQ(t.game->Cell(1, 0), "Flower:1");
    EXPECT_EQ(t.game->Cell(2, 0), "Flower:1");
    EXPECT_EQ(DB::guideDbo().guideSpawns.size(), 1u);
}

// The cat who speaks in the welcome is one cat in both languages, none of the manual's (the
// unboxed kitten and the kitchen's cat have names and faces of their own).
TEST(Tutorial, TheNarratorIsNoCatOfTheManualInEitherLanguage) {
    Tutorial t;
    auto& terms = engine::Localization::Get();
    const auto& roles = Game::Logics::Gameplay::GameContext::Instance()->roles->roles;
    ASSERT_FALSE(roles.empty());
    for (engine::Language language : {engine::Language::Chinese, engine::Language::English}) {
        terms.SetLanguage(language);
        t.game->Wait(0.1);
        const std::string welcome = GuideManager::Instance()->CharacterDialogueOverlay().Shown();
        ASSERT_EQ(welcome, terms.Text("guide.welcome"));
        for (const auto& role : roles)
            EXPECT_EQ(welcome.find(terms.Text(role->fullName)), std::string::npos)
                << terms.Text(role->fullName) << " in " << welcome;
    }
    // Nor does she look like one of them.
    for (const auto& role : roles)
        EXPECT_NE(role->animalDisplay.emoji,
                  Game::Logics::Guide::GuideCharacterDialogue::NarratorLook)
            << role->id;
    terms.SetLanguage(engine::Language::Chinese);
}

// Off the lesson's path: a merge of another pair, or an item landing that the seed bag did not
// grow, leaves the lesson on its step with its finger and its text; only what it shows ends it.
TEST(Tutorial, TheFirstMergeLessonPassesOnlyOnTheSproutsMerge) {
    Tutorial t;
    t.ToFirstMerge();
    const int merge = 8;  // the welcome's ItemFinger
    auto& terms = engine::Localization::Get();
    t.game->Drag(4, 1, 5, 2);  // two brooms instead of the sprouts the finger shows
    t.game->Wait(1);
    ASSERT_EQ(t.game->Cell(5, 2), "Cleaning:2");
    EXPECT_FALSE(t.Recorded(merge));
    EXPECT_EQ(t.Section(), "Welcome_Guide");
    EXPECT_EQ(t.Fingers(), 1) << "the finger comes back to the sprouts";
    EXPECT_EQ(t.Dialogue(), terms.Text("guide.merge"));
    t.game->Drag(2, 0, 3, 0);
    t.game->Wait(1);
    EXPECT_TRUE(t.Recorded(merge));
    EXPECT_EQ(t.Dialogue(), terms.Text("guide.backToRoom"));
}

TEST(Tutorial, TheSeedBagLessonPassesOnlyOnTheBagsSpawn) {
    Tutorial t;
    t.ToFirstMerge();
    t.ThroughFirstHandIn();  // the first quest pays an energy item through the queue
    ASSERT_EQ(t.Section(), "Play_Guide2");
    t.Press(Hole, 2);
    auto& terms = engine::Localization::Get();
    const int firstSpawn = 5;
    t.Press("UI Root/Board/ItemQueue", 1.5);  // the queued item lands: no spawn of the bag
    EXPECT_FALSE(t.Recorded(firstSpawn));
    EXPECT_EQ(t.Dialogue(), terms.Text("guide.spawn"));
    EXPECT_EQ(t.Fingers(), 1);
    t.game->Tap(0, 0);
    t.game->Wait(0.8);
    t.game->Tap(0, 0);
    t.game->Wait(1.2);
    EXPECT_TRUE(t.Recorded(firstSpawn));
}

// The dialogue leaves the popup its step points into readable: the quest it hands in, the days
// the sign-in claims.
TEST(Tutorial, TheDialogueNeverCoversThePopupItsStepPointsInto) {
    Tutorial t;
    auto covers = [&](const char* window) {
        auto& ui = engine::Engine::Current().Service<engine::UiSystem>();
        engine::GameObject* box = t.d().FindObject("Popup Root/GuideDialogue/Box");
        engine::GameObject* panel = t.d().FindObject(window);
        if (!box || !panel || !box->activeInHierarchy()) return true;
        return !engine::RectF::Intersect(ui.CanvasRectOf(*box), ui.CanvasRectOf(*panel)).empty();
    };
    auto& terms = engine::Localization::Get();
    t.ToFirstMerge();
    t.game->Drag(2, 0, 3, 0);
    t.game->Wait(1);
    t.Press(Hole, 1.5);  // back to the room
    t.Press(Hole, 0.8);  // the plant stand's marker: its detail waits for "Done"
    ASSERT_EQ(t.Dialogue(), terms.Text("guide.handIn"));
    EXPECT_FALSE(covers("Popup Root/QuestDetail/Panel"));
    t.Press(Hole, 3.2);
    t.Press(Next, 0.5);
    // On to the sign-in's lesson.
    for (int id = 101; id <= 105; ++id)
        if (!DB::guideDbo().IsCompleted(id)) DB::guideDbo().guideIds.push_back(id);
    DB::guideDbo().Save();
    t.Quit();
    t.Start(1.8e9 + 600);
    ASSERT_EQ(t.Section(), "Play_Guide5");
    t.Press(Hole, 0.8);
    ASSERT_EQ(t.Dialogue(), engine::Localization::Get().Text("guide.signInClaim"));
    EXPECT_FALSE(covers("Popup Root/HallPopups/HallSignIn/Panel"));
}

// While a step waits for its one target, a tap beside the hole does nothing.
TEST(Tutorial, ATapBesideTheQuestMarkersHoleDoesNothing) {
    Tutorial t;
    t.ToFirstMerge();
    t.game->Drag(2, 0, 3, 0);
    t.game->Wait(1);
    t.Press(Hole, 1.5);  // back to the room: the hole sits on the ready quest's marker
    auto& terms = engine::Localization::Get();
    ASSERT_EQ(t.Dialogue(), terms.Text("guide.openQuest"));
    engine::Vec2 board = t.Centre(BoardButton);
    t.d().Tap(board.x, board.y);
    t.game->Wait(2);
    EXPECT_FALSE(t.OnBoard());
    EXPECT_EQ(t.Dialogue(), terms.Text("guide.openQuest"));
    EXPECT_EQ(t.Fingers(), 1);
    t.Press(Hole, 0.8);
    t.Press(Hole, 3.2);
    EXPECT_TRUE(DB::questDbo().IsCompleted("livingroom.water_plant"));
}

TEST(Tutorial, TheSeedBagALessonStillToComeTapsIsNotSoldUntilThatLessonEnds) {
    Tutorial t;
    t.ToFirstMerge();  // the board is free while the finger shows the first merge
    ASSERT_TRUE(t.OnBoard());
    ASSERT_EQ(t.game->Cell(0, 0), "SeedBag:1");
    int gold = DB::player().gold;
    t.game->Tap(0, 0);
    t.game->Wait(0.5);
    t.Press(Sell, 0.3);
    // No question, no sale: the tip says why, readable above the guide's dialogue.
    EXPECT_FALSE(AlertShown());
    EXPECT_EQ(t.game->Cell(0, 0), "SeedBag:1");
    EXPECT_EQ(DB::player().gold, gold);
    auto* tip = Game::Logics::Global::Context::tip().Get();
    ASSERT_TRUE(tip && tip->visible());
    EXPECT_EQ(tip->_textMsg->text,
              engine::Localization::Get().Format("board.sell.guideKeeps",
                                                 {{"name", t.game->At(0, 0)->item()->ItemName()}}));
    const auto& popups = GuideManager::Instance()->OverlayParent().children();
    EXPECT_EQ(popups.back().get(), tip->gameObject().parent()) << "the tip is drawn last";
    // Once the lessons that tap it are done, it sells as any spawner: after a question.
    for (int id : {101, 102, 103})
        DB::guideDbo().guideIds.push_back(id);
    t.game->Wait(1.5);
    t.Press(Sell, 0.5);
    ASSERT_TRUE(AlertShown());
    t.Press("Popup Root/CommonAlert/Panel/Buttons/Confirm", 0.5);
    EXPECT_EQ(t.game->Cell(0, 0), "-");
    EXPECT_EQ(DB::player().gold, gold + 1);
}

TEST(Tutorial, AGameEndedMidSectionResumesAtItsFirstUnrecordedStepWithSpentSpawnsSpent) {
    Tutorial t;
    t.ToFirstMerge();
    t.ThroughFirstHandIn();
    t.Press(Hole, 2);
    t.game->Tap(0, 0);
    t.game->Wait(0.8);
    t.game->Tap(0, 0);  // the first scripted sprout
    t.game->Wait(1.2);
    ASSERT_EQ(DB::guideDbo().guideSpawns.size(), 2u);
    t.Quit();

    t.Start(1.8e9 + 600);
    // The section starts again on the hall: the way to the board is not recorded and comes
    // back, the first spawn is recorded and skipped, the second one waits.
    EXPECT_EQ(t.Section(), "Play_Guide2");
    EXPECT_EQ(DB::guideDbo().guideSpawns.size(), 2u);
    EXPECT_EQ(Game::Logics::Guide::GuideCommandMask::Mask()->Target(),
              t.d().FindObject(BoardButton));
    t.Press(Hole, 2);
    EXPECT_EQ(t.Dialogue(), engine::Localization::Get().Text("guide.spawnAgain"));
    t.game->Tap(0, 0);
    t.game->Wait(0.8);
    t.game->Tap(0, 0);
    t.game->Wait(1.2);
    EXPECT_EQ(DB::guideDbo().guideSpawns.size(), 1u);
    EXPECT_EQ(t.game->Cell(1, 0), "Flower:1");
    EXPECT_EQ(t.game->Cell(2, 0), "Flower:1");
}

TEST(Tutorial, AGameEndedRightAfterTheFirstHandInResumesAtItsPraiseNotAtAQuestMarker) {
    Tutorial t;
    t.ToFirstMerge();
    t.game->Drag(2, 0, 3, 0);
    t.game->Wait(1);
    t.Press(Hole, 1.5);  // back to the room
    t.Press(Hole, 0.8);  // the plant stand's marker
    t.Press(Hole, 3.2);  // "Done": no quest is ready any more
    ASSERT_TRUE(DB::questDbo().IsCompleted("livingroom.water_plant"));
    t.Quit();
    t.Start(1.8e9 + 600);
    t.game->Wait(3);
    // The hand-in is recorded with the marker's tap: the section goes on at its praise instead
    // of waiting for a ready quest that no one has made.
    EXPECT_EQ(t.Section(), "Play_Guide");
    EXPECT_EQ(GuideManager::Instance()->CharacterDialogueOverlay().Shown(),
              engine::Localization::Get().Text("guide.questDone"));
    t.Press(Next, 0.5);
    EXPECT_EQ(t.Section(), "Play_Guide2");
}

TEST(Tutorial, TheBackButtonLeavesThePopupAStepWaitsInOpen) {
    Tutorial t;
    t.ToFirstMerge();
    t.game->Drag(2, 0, 3, 0);
    t.game->Wait(1);
    t.Press(Hole, 1.5);  // back to the room
    t.Press(Hole, 0.8);  // the plant stand's marker: its detail waits for "Done"
    auto* detail = Game::Logics::Gameplay::GameQuestDetail::current().Get();
    ASSERT_TRUE(detail && detail->isOpen());
    t.Back(0.8);
    EXPECT_TRUE(detail->isOpen()) << "the hole would be left over nothing";
    t.Press(Hole, 3.2);
    EXPECT_TRUE(DB::questDbo().IsCompleted("livingroom.water_plant"));
    // Where the mask lets everything through, the back button works as always.
    t.Press(Next, 0.5);
    ASSERT_EQ(t.Section(), "Play_Guide2");
    t.Press(Hole, 2);
    ASSERT_TRUE(t.OnBoard());
    t.Back(1.5);
    EXPECT_FALSE(t.OnBoard());
}

TEST(Tutorial, TheGuidesTextsFollowALanguageSwitchedMidStep) {
    Tutorial t;
    t.ToFirstMerge();
    t.game->Drag(2, 0, 3, 0);
    t.game->Wait(1);
    t.Press(Hole, 1.5);
    auto& terms = engine::Localization::Get();
    ASSERT_EQ(t.Dialogue(), terms.Text("guide.openQuest"));
    // The mask keeps the settings out of reach during the step: the switch comes from outside.
    terms.SetLanguage(engine::Language::English);
    t.game->Wait(0.5);
    EXPECT_EQ(t.Dialogue(), terms.Text("guide.openQuest"));
    EXPECT_TRUE(t.d().ShowsText(terms.Text("guide.openQuest")));
    t.Press(Hole, 0.8);
    t.Press(Hole, 3.2);
    EXPECT_EQ(GuideManager::Instance()->CharacterDialogueOverlay().Shown(),
              terms.Text("guide.questDone"));
    terms.SetLanguage(engine::Language::Chinese);
}

// A game ended after any of the tutorial's actions, at once or once saved, plays on to the
// tutorial's end by doing what it shows after the restart.
TEST(Tutorial, AGameEndedAfterAnyActionStillLeadsToTheTutorialsEnd) {
    constexpr int Actions = 30;  // a whole play-through takes fewer
    for (int kill = 1; kill <= Actions; ++kill)
        for (double saved : {0.0, 1.5}) {
            SCOPED_TRACE("ended after action " + std::to_string(kill) + ", " +
                         std::to_string(saved) + " s later");
            Tutorial t;
            t.FollowFor(kill);
            if (DB::guideDbo().IsCompleted(107)) return;
            t.game->Wait(saved);
            t.game.reset();
            t.Start(1.8e9 + 600);
            t.FollowFor(Actions);
            ASSERT_TRUE(DB::guideDbo().IsCompleted(107)) << "stalled in " << t.Section();
        }
    ADD_FAILURE() << "a play-through took more than " << Actions << " actions";
}

TEST(Tutorial, AFinishedSectionNeverRunsAgainAndTheSignInWaitsForTheTutorialsEnd) {
    Tutorial t;
    t.ToFirstMerge();
    t.ThroughFirstHandIn();
    EXPECT_EQ(t.Section(), "Play_Guide2");
    t.Quit();
    t.Start(1.8e9 + 600);
    EXPECT_EQ(t.Section(), "Play_Guide2") << "the welcome and the first hand-in are done";
    EXPECT_FALSE(t.d().FindObject(SignIn)->activeSelf());
    // All but the send-off finished (its sign-in step skipped): the day's sign-in opens as soon
    // as the last section ends on the hall, and on every later start while it is unclaimed.
    for (int id = 101; id <= 106; ++id)
        if (!DB::guideDbo().IsCompleted(id)) DB::guideDbo().guideIds.push_back(id);
    DB::guideDbo().Save();
    t.Quit();
    t.Start(1.8e9 + 1200);
    EXPECT_EQ(t.Section(), "Play_Guide6");
    EXPECT_FALSE(t.d().FindObject(SignIn)->activeSelf());
    t.Press(Next, 0.5);
    EXPECT_EQ(t.Section(), "");
    EXPECT_TRUE(t.d().FindObject(SignIn)->activeSelf());
    t.Quit();
    t.Start(1.8e9 + 1800);
    EXPECT_EQ(t.Section(), "");
    EXPECT_TRUE(t.d().FindObject(SignIn)->activeSelf());
}

}  // namespace
