// A cat on a furnished floor: hidden until shown, then it walks to a spot's watch point along a
// path that keeps clear of the furniture, plays there and idles; a hand-in makes it celebrate
// at that spot; its bubble asks for attention until it is petted and tells of a ready gift.
#include <gtest/gtest.h>

#include "config/role/GameRoleConfig.h"
#include "database/DB.h"
#include "database/character/GameCharacterDbo.h"
#include "engine/Engine.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/i18n/Localization.h"
#include "engine/testing/Driver.h"
#include "engine/ui/UiBuild.h"
#include "gameplay/map/GameCatBox.h"
#include "gameplay/map/GameCharacter.h"
#include "gameplay/map/GameCharacterBubble.h"
#include "global/Context.h"
#include "global/GameClips.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"
#include "kit/util/Utils.h"
#include "support/TempFolder.h"

using namespace Game::Logics::Gameplay;
using Game::Logics::Database::DB;
namespace ui = engine::ui;

namespace {

// Obstacles are a centre and half sizes: the first, the table, fills x -80..80 and y -210..-90.
// The straight line from the cat's start (200, 50) to the watch point (0, -300) passes (80, -160),
// so it would cut through.
engine::NavFloor Floor() {
    engine::NavFloor floor;
    floor.min = {-300, -400};
    floor.max = {300, 100};
    floor.obstacles = {{{0, -150}, {80, 60}}, {{-180, 0}, {50, 50}}};
    return floor;
}

// Each test fills the saved record first and then calls Build, because Build wakes the cat and
// steps one frame.
struct Cat : ::testing::Test {
    // Declared before the driver so that it is destroyed after it: the save folder outlives the
    // running engine.
    testsupport::TempFolder saves;
    engine::testkit::Driver d;
    GameRoleConfig role;
    std::shared_ptr<const engine::NavMesh> mesh;
    // Null until Build; the scene owns both components, so these pointers serve only while their
    // objects live.
    GameCharacter* cat = nullptr;
    GameCharacterBubble* bubble = nullptr;
    // The watch point comes first, then the marker the cat turns to face.
    CatSpot spot{{0, -300}, {0, -250}};

    void SetUp() override {
        Game::Logics::Global::RegisterGameClips(
            d.engine().Service<engine::AnimationSystem>().library());
        DB::SetSaveFolder(saves.path());
        // The store is static and outlives a test, so records left by an earlier one are dropped
        // here.
        DB::characterDbo() = {};
        role.id = "mimi";
        role.productType = GameRoleProductType::Interval;
        // Counted in minutes: the gift test moves the clock by 30 * 60 + 1 seconds to make it due.
        role.productTime = 30;
        role.bubbleConfigs = {{"cats.mimi.bubble.1"}};
        std::string error;
        mesh = engine::NavMesh::Build(Floor(), error);
        ASSERT_TRUE(mesh) << error;
        Spots(spot);
    }
    // The spot every cat is sent to from now on (none: no spot in its room).
    void Spots(std::optional<CatSpot> to) {
        // Answers the same for whichever cat asks, which takes chance out of the walk's
        // destination.
        struct FixedSpot final : CatSpots {
            std::optional<CatSpot> to;
            explicit FixedSpot(std::optional<CatSpot> s) : to(s) {}
            std::optional<CatSpot> RandomSpotFor(const GameCharacter&) override { return to; }
        };
        Game::Logics::Global::Context::Of<CatSpots>().Connect(std::make_unique<FixedSpot>(to));
    }

    // Returns a reference into the store, not a copy, so a test can change the record later and
    // the cat sees it on its next step.
    GameCharacterInfo& Record(bool shown) {
        DB::characterDbo().TryAddCharacterInfo(role.id);
        GameCharacterInfo& info = *DB::characterDbo().FindCharacterInfo(role.id);
        info.isShow = shown;
        return info;
    }
    void Build() {
        engine::GameObject& canvas = ui::AddCanvas("Canvas").gameObject();
        engine::GameObject& room = ui::Element(canvas, "Room", {600, 500});
        engine::GameObject& body = ui::Element(room, "Cat", {80, 80}, {200, 50});
        // Kept inactive while the components are added and wired, so the cat does not wake before
        // its config, bubble and agent are set.
        body.SetActive(false);
        engine::GameObject& pos = ui::Element(body, "BubblePos", {1, 1}, {0, 70});
        // A child of the canvas rather than of the cat: the cat's scale becomes 0 when hidden and
        // -1 when it faces left, and would hide or mirror the text.
        engine::GameObject& b = ui::Element(canvas, "Bubble", {240, 80});
        bubble = &b.AddComponent<GameCharacterBubble>();
        bubble->_textContent = &ui::Label(b, "Text", "", 24, engine::Color::Black(), {220, 60});
        auto& agent = body.AddComponent<engine::NavAgent>();
        agent.mesh = mesh;
        cat = &body.AddComponent<GameCharacter>();
        cat->_config = &role;
        cat->_bubble = bubble;
        cat->_bubblePos = &pos;
        cat->_skeletonGraphic = &body.AddComponent<engine::SkeletonAnimation>();
        cat->_agent = &agent;
        body.SetActive(true);
        d.Step();
    }
    // Reads the saved record, not the scale on screen, and needs Record to have run first.
    bool IsShowNow() { return DB::characterDbo().FindCharacterInfo(role.id)->isShow; }
    // Gives the name of the animation on track 0, or an empty string when nothing plays there.
    std::string Anim() {
        auto entry = cat->_skeletonGraphic->GetCurrent(0);
        return entry ? entry->name : "";
    }
};

}  // namespace

TEST_F(Cat, AHiddenCatIsScaledToNothingAndDoesNothing) {
    Record(false);
    Build();
    EXPECT_EQ(cat->gameObject().transform.localScale.x, 0);
    // Longer than the 60 seconds in which a shown cat must have set off, so a walk started by
    // mistake would be noticed.
    d.StepSeconds(70);
    EXPECT_EQ(cat->gameObject().transform.localPosition.x, 200);
    EXPECT_FALSE(bubble->IsShow);
    EXPECT_EQ(cat->gameObject().tag, "Role");
}

TEST_F(Cat, AShownCatWalksAroundTheFurnitureToTheWatchPointPlaysThenIdles) {
    Record(true).isTouch = true;
    Build();
    ASSERT_TRUE(d.StepUntil([&] { return cat->_state == GameCharacter::State::Walk; }, 60));
    EXPECT_EQ(Anim(), "walk");
    // A straight path would have just its two ends; a third point means at least one turn.
    ASSERT_GE(cat->_agent->Path().size(), 3u);  // it has to go round the table
    for (engine::Vec2 p : cat->_agent->Path())
        EXPECT_TRUE(mesh->Contains(p)) << p.x << "," << p.y;
    // The condition below also samples the position each time it is checked. One sample inside an
    // obstacle clears the flag for good, while standing exactly on an edge still passes.
    bool clear = true;
    ASSERT_TRUE(d.StepUntil(
        [&] {
            engine::Vec2 at = cat->gameObject().transform.localPosition.xy();
            for (const auto& o : Floor().obstacles)
                if (std::abs(at.x - o.center.x) < o.halfSize.x &&
                    std::abs(at.y - o.center.y) < o.halfSize.y)
                    clear = false;
            return cat->_state == GameCharacter::State::DoSomething;
        },
        30));
    EXPECT_TRUE(clear);
    EXPECT_LT((cat->gameObject().transform.localPosition.xy() - spot.watchPoint).Length(), 0.01f);
    EXPECT_EQ(Anim(), "play");
    EXPECT_FALSE(cat->_isMoving);
    // The extra 0.05 seconds carries the clock past the end of the play, so the check does not
    // fall on the boundary frame.
    d.StepSeconds(GameCharacter::PlaySeconds + 0.05);
    EXPECT_EQ(cat->_state, GameCharacter::State::Idle);
    EXPECT_EQ(Anim(), "idle");
}

TEST_F(Cat, AHandInMakesTheCatCelebrateAtThatSpotForThreeSeconds) {
    Record(true).isTouch = true;
    Build();
    // The cat stands at x -250 and the marker is at -300, to its left, hence the scale of -1
    // below. No step runs before the checks, so the move, turn and animation must happen inside
    // the call.
    cat->Success({{-250, -350}, {-300, -300}});
    EXPECT_EQ(cat->_state, GameCharacter::State::Success);
    EXPECT_EQ(Anim(), "success");
    EXPECT_EQ(cat->gameObject().transform.localPosition.xy(), (engine::Vec2{-250, -350}));
    EXPECT_EQ(cat->gameObject().transform.localScale.x, -1);  // facing the marker on its left
    EXPECT_FALSE(cat->_agent->IsMoving());
    d.StepSeconds(GameCharacter::SuccessSeconds + 0.05);
    EXPECT_EQ(cat->_state, GameCharacter::State::Idle);
}

TEST_F(Cat, TheBubbleAsksForAttentionUntilPettedAndTellsOfAReadyGift) {
    GameCharacterInfo& info = Record(true);
    // Leaves no provider at all, unlike Spots(std::nullopt), which keeps one that answers with no
    // spot.
    Game::Logics::Global::Context::Of<CatSpots>().Disconnect();
    Build();
    auto& terms = engine::Localization::Get();
    EXPECT_TRUE(bubble->IsShow);
    EXPECT_EQ(bubble->_textContent->text, terms.Text(GameCharacter::AttentionLine));
    // The attention line holds back the random lines until the cat is petted.
    EXPECT_FALSE(cat->_canShowRandomBubble);
    // Only the record changes and no event is sent: the cat has to notice it by itself during the
    // step.
    info.isTouch = true;
    d.Step();
    EXPECT_FALSE(bubble->IsShow);
    EXPECT_TRUE(cat->_canShowRandomBubble);
    // A gift never collected shows no gift line; a collected one shows it once due.
    info.productStartTime = ZRKit::Utils::GetTimeStamp();
    d.Step();
    EXPECT_FALSE(bubble->IsShow);
    // 1801 seconds, one past the 30 minutes. The clock jumps, so the cat reacts only in the step
    // that follows.
    d.MoveClock(30 * 60 + 1);
    d.Step();
    EXPECT_TRUE(bubble->IsShow);
    EXPECT_EQ(bubble->_textContent->text, terms.Text(GameCharacter::GiftLine));
}

TEST_F(Cat, TheShowEventReleasesTheCatOfThatRoleForGood) {
    Record(false);
    Build();
    // Another role's id must leave this cat hidden. The scale is checked with no step in between,
    // so listeners have to run within Notify.
    ZRKit::EventManager::Notify(ZRKit::GameEvent::GameplayCharacterShow, std::string("oreo"));
    EXPECT_EQ(cat->gameObject().transform.localScale.x, 0);
    ZRKit::EventManager::Notify(ZRKit::GameEvent::GameplayCharacterShow, std::string("mimi"));
    EXPECT_EQ(cat->gameObject().transform.localScale.x, 1);
    EXPECT_EQ(cat->_state, GameCharacter::State::Success);
    // The saved flag is what keeps the cat released, beyond the change on screen.
    EXPECT_TRUE(DB::characterDbo().FindCharacterInfo("mimi")->isShow);
}

TEST_F(Cat, OpeningTheBoxReleasesTheCatWhereTheBoxStoodForGood) {
    Record(false);
    Build();
    // The box is made a sibling of the cat, so their local positions share one frame and can be
    // compared directly below.
    engine::GameObject& room = *cat->gameObject().parent();
    engine::GameObject& boxObject = ui::Element(room, "CatBox", {100, 100}, {-100, -300});
    auto& box = boxObject.AddComponent<GameCatBox>();
    box._gameCharacter = cat;
    box._skeletonAnimation = &boxObject.AddComponent<engine::SkeletonAnimation>();
    std::vector<std::string> guide;
    // The listener captures a local vector by reference, so it must be removed before the test
    // returns; `this` is the key used to remove it.
    ZRKit::EventManager::AddListener(
        ZRKit::GameEvent::GuideEventChecker, this,
        [&](const std::any& p) { guide.push_back(std::any_cast<std::string>(p)); });
    d.Step();
    box.OnGuideCall();
    box.Open();  // a second tap while it opens changes nothing
    ASSERT_TRUE(d.StepUntil([&] { return IsShowNow(); }, 5));
    // Exactly one entry, although the box was asked to open twice.
    EXPECT_EQ(guide, std::vector<std::string>{"Open_CatBox"});
    EXPECT_EQ(cat->gameObject().transform.localPosition.xy(), (engine::Vec2{-100, -300}));
    EXPECT_EQ(cat->_state, GameCharacter::State::Success);
    EXPECT_EQ(boxObject.transform.localScale.x, 0);
    ZRKit::EventManager::RemoveListener(ZRKit::GameEvent::GuideEventChecker, this);
    // The box is first scaled to nothing and leaves the scene only later, so the lookup by path
    // waits.
    d.StepSeconds(3);
    EXPECT_EQ(d.FindObject("Canvas/Room/CatBox"), nullptr);
}

TEST_F(Cat, ACatWithNoSpotToGoToWalksToFreePointsOfItsFloor) {
    Record(true).isTouch = true;
    Spots(std::nullopt);
    Build();
    // The second round starts where the first walk ended, which shows that the cat sets off again
    // after its play.
    for (int walk = 0; walk < 2; ++walk) {
        SCOPED_TRACE(walk);
        engine::Vec2 from = cat->gameObject().transform.localPosition.xy();
        ASSERT_TRUE(d.StepUntil([&] { return cat->_state == GameCharacter::State::Walk; }, 60));
        ASSERT_FALSE(cat->_agent->Path().empty());
        EXPECT_TRUE(mesh->Contains(cat->_agent->Path().back()));
        ASSERT_TRUE(
            d.StepUntil([&] { return cat->_state == GameCharacter::State::DoSomething; }, 30));
        EXPECT_GT((cat->gameObject().transform.localPosition.xy() - from).Length(), 1.0f);
    }
}

TEST_F(Cat, ACelebrationLastsItsThreeSecondsWhenItInterruptsAPlayOrAnotherCelebration) {
    Record(true).isTouch = true;
    Build();
    // The first activity is one second old when Success interrupts it. An old three-second timer
    // left running would end the new celebration after 2 seconds; the checks want Success at 2.8
    // and Idle at 3.1.
    for (bool afterPlay : {true, false}) {
        SCOPED_TRACE(afterPlay ? "after a play" : "after a celebration");
        if (afterPlay)
            cat->Play();
        else
            cat->PlaySuccess();
        d.StepSeconds(1);
        cat->Success(spot);
        d.StepSeconds(GameCharacter::SuccessSeconds - 0.2);
        EXPECT_EQ(cat->_state, GameCharacter::State::Success);
        EXPECT_EQ(Anim(), "success");
        d.StepSeconds(0.3);
        EXPECT_EQ(cat->_state, GameCharacter::State::Idle);
    }
}

TEST_F(Cat, ACatLetOutOfItsBoxGreetsThePlayerBeforeAskingForAttention) {
    Record(false);
    Build();
    auto& terms = engine::Localization::Get();
    // Record left isTouch unset, so the attention line is already due and the greeting has to hold
    // it back.
    cat->Show();
    d.Step();
    EXPECT_TRUE(bubble->IsShow);
    EXPECT_EQ(bubble->_textContent->text, terms.Text(GameCharacter::GreetingLine));
    d.StepSeconds(GameCharacter::BubbleSeconds - 0.2);
    EXPECT_EQ(bubble->_textContent->text, terms.Text(GameCharacter::GreetingLine));
    // Now 0.8 seconds past the greeting's time: the bubble is still shown, but with the next line.
    d.StepSeconds(1);
    EXPECT_TRUE(bubble->IsShow);
    EXPECT_EQ(bubble->_textContent->text, terms.Text(GameCharacter::AttentionLine));
}
