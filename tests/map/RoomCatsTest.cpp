// The cats in the real main scene's rooms: a new game's first room has its cats in closed
// boxes; a tapped box lets its cat out for good; a cat out of its box walks to a watch point
// around the furniture; a hand-in makes the room's cats celebrate at that spot; a tap on a
// walking cat opens its detail; the cat manual's "去看看" brings the map camera onto the cat; a
// walking cat is drawn in front of or behind the furniture by where it stands; every bubble
// line fits its bubble.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include "config/map/MapRooms.h"
#include "config/quest/GameQuestCategory.h"
#include "database/DB.h"
#include "database/character/GameCharacterDbo.h"
#include "engine/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/map/GameCatBox.h"
#include "gameplay/map/GameCharacter.h"
#include "gameplay/map/GameCharacterBubble.h"
#include "gameplay/map/GameCharacterManager.h"
#include "gameplay/map/GameMapView.h"
#include "gameplay/map/GameQuest.h"
#include "gameplay/map/GameRoleDetail.h"
#include "gameplay/map/MapScreen.h"
#include "gameplay/map/RoomCats.h"
#include "map/MapGame.h"
#include "support/TempFolder.h"

using namespace maptest;
using Game::Logics::Database::DB;
using Game::Logics::Gameplay::GameCatBox;
using Game::Logics::Gameplay::GameCharacter;
using Game::Logics::Gameplay::GameRoleDetail;

namespace {

engine::GameObject* RoomObjects(MapGame& game, const std::string& room) {
    return game.driver().FindObject("UI Root/Hall/MapView/Map/Content/Room_" + room + "/Objects");
}

GameCharacter* Cat(MapGame& game, const std::string& room, const std::string& id) {
    engine::GameObject* objects = RoomObjects(game, room);
    engine::GameObject* cat = objects ? objects->Find("Cat_" + id) : nullptr;
    return cat ? cat->GetComponent<GameCharacter>() : nullptr;
}

GameCatBox* Box(MapGame& game, const std::string& room, const std::string& id) {
    engine::GameObject* objects = RoomObjects(game, room);
    engine::GameObject* box = objects ? objects->Find("CatBox_" + id) : nullptr;
    return box ? box->GetComponent<GameCatBox>() : nullptr;
}

}  // namespace

TEST(RoomCats, ANewGamesFirstRoomHasItsCatsInClosedBoxes) {
    testsupport::TempFolder dir;
    MapGame game(dir.path());
    game.ShowMap();
    for (const char* id : {"mimi", "oreo"}) {
        GameCharacter* cat = Cat(game, "livingroom", id);
        ASSERT_NE(cat, nullptr) << id;
        EXPECT_FALSE(cat->IsShow()) << id;
        EXPECT_EQ(cat->gameObject().transform.localScale.x, 0) << id;
        ASSERT_NE(Box(game, "livingroom", id), nullptr) << id;
        EXPECT_FALSE(DB::characterDbo().FindCharacterInfo(id)->isShow) << id;
    }
    // The kitchen's cats wait behind its veil, without records yet.
    EXPECT_NE(Cat(game, "kitchen", "ginger"), nullptr);
    EXPECT_EQ(DB::characterDbo().FindCharacterInfo("ginger"), nullptr);
}

TEST(RoomCats, AnOpenedBoxLetsItsCatOutForGood) {
    testsupport::TempFolder dir;
    {
        MapGame game(dir.path());
        game.ShowMap();
        // A box of the locked kitchen stays shut.
        game.map().mapView->TrackTarget(
            Box(game, "kitchen", "ginger")->gameObject().WorldPosition(), {});
        game.game().Wait(1);
        game.TapOn(Box(game, "kitchen", "ginger")->gameObject());
        game.game().Wait(2);
        EXPECT_FALSE(Cat(game, "kitchen", "ginger")->IsShow());
        EXPECT_NE(Box(game, "kitchen", "ginger"), nullptr);

        game.map().mapView->TrackTarget(
            Box(game, "livingroom", "mimi")->gameObject().WorldPosition(), {});
        game.game().Wait(1);
        game.TapOn(Box(game, "livingroom", "mimi")->gameObject());
        game.game().Wait(4);  // the box opens, its stars fly, then it goes
        EXPECT_TRUE(Cat(game, "livingroom", "mimi")->IsShow());
        EXPECT_EQ(Box(game, "livingroom", "mimi"), nullptr);
        EXPECT_FALSE(Cat(game, "livingroom", "oreo")->IsShow());
        game.game().Wait(2);  // the record is written
    }
    MapGame again(dir.path());
    MapGame& game = again;
    game.ShowMap();
    EXPECT_TRUE(Cat(game, "livingroom", "mimi")->IsShow());
    EXPECT_EQ(Cat(game, "livingroom", "mimi")->gameObject().transform.localScale.y, 1);
    EXPECT_EQ(Box(game, "livingroom", "mimi"), nullptr);
    EXPECT_NE(Box(game, "livingroom", "oreo"), nullptr);
}

namespace {

// Lets the living room's cat `id` out of its box in a new game on the map.
void OpenBox(MapGame& game, const std::string& id) {
    game.ShowMap();
    game.TapOn(Box(game, "livingroom", id)->gameObject());
    game.game().Wait(4);
    ASSERT_TRUE(Cat(game, "livingroom", id)->IsShow());
}

void OpenMimi(MapGame& game) {
    OpenBox(game, "mimi");
}

// Hands in the plant stand's quest (its herb is on the board) and tells where `cat` celebrates
// it; none when the spot is missing.
std::optional<Game::Logics::Gameplay::CatSpot> HandInWaterPlant(MapGame& game, GameCharacter& cat) {
    GameQuest* spot = game.SpotOf(Q("water_plant"));
    if (!spot) return std::nullopt;
    auto place = cat.SpotOf(*spot);
    game.TapQuest(Q("water_plant"));
    game.PressDetailButton();
    game.game().WatchAd();
    return place;
}

// Where the player sees `object`: the centre of its rectangle on the canvas.
engine::Vec2 OnScreen(MapGame& game, engine::GameObject& object) {
    auto& ui = game.driver().engine().Service<engine::UiSystem>();
    ui.Layout();
    return ui.CanvasRectOf(object).center();
}

}  // namespace

TEST(RoomCats, ACatWalksToAWatchPointOfItsRoomNeverThroughTheFurniture) {
    testsupport::TempFolder dir;
    MapGame game(dir.path());
    OpenMimi(game);
    GameCharacter& cat = *Cat(game, "livingroom", "mimi");
    auto* context = Game::Logics::Gameplay::GameContext::Instance();
    auto rooms = Game::Logics::Gameplay::MapRooms::Load(*context->questCategory);
    const engine::NavFloor floor = Game::Logics::Gameplay::RoomFloor(
        rooms.rooms.front(),
        {Game::Logics::Gameplay::RoomWidth, Game::Logics::Gameplay::RoomHeight}, 300);
    ASSERT_TRUE(
        game.driver().StepUntil([&] { return cat._state == GameCharacter::State::Walk; }, 60));
    for (engine::Vec2 p : cat._agent->Path())
        EXPECT_TRUE(cat._agent->mesh->Contains(p)) << p.x << "," << p.y;
    bool clear = true;
    ASSERT_TRUE(game.driver().StepUntil(
        [&] {
            engine::Vec2 at = cat.gameObject().transform.localPosition.xy();
            for (const auto& o : floor.obstacles)
                if (std::abs(at.x - o.center.x) < o.halfSize.x &&
                    std::abs(at.y - o.center.y) < o.halfSize.y)
                    clear = false;
            return cat._state == GameCharacter::State::DoSomething;
        },
        60));
    EXPECT_TRUE(clear);
    // It stands at the watch point of one of its room's spots.
    engine::Vec2 at = cat.gameObject().transform.localPosition.xy();
    bool atWatchPoint = false;
    for (const auto& ref : game.map()._allQuests)
        if (GameQuest* spot = ref.Get())
            if (auto s = cat.SpotOf(*spot))
                atWatchPoint |= std::abs(s->watchPoint.x - at.x) <= 0.5f &&
                                std::abs(s->watchPoint.y - at.y) <= 0.5f;
    EXPECT_TRUE(atWatchPoint) << at.x << "," << at.y;
}

TEST(RoomCats, AHandInMakesTheRoomsCatsCelebrateAtThatSpot) {
    testsupport::TempFolder dir;
    MapGame game(dir.path());
    game.game().Drag(2, 0, 3, 0);
    OpenMimi(game);
    GameCharacter& cat = *Cat(game, "livingroom", "mimi");
    const auto place = HandInWaterPlant(game, cat);
    ASSERT_TRUE(place);
    ASSERT_TRUE(
        game.driver().StepUntil([&] { return cat._state == GameCharacter::State::Success; }, 3));
    engine::Vec2 at = cat.gameObject().transform.localPosition.xy();
    EXPECT_EQ(at.x, place->watchPoint.x);
    EXPECT_EQ(at.y, place->watchPoint.y);
    EXPECT_EQ(cat._skeletonGraphic->GetCurrent(0)->name, GameCharacter::AnimSuccess);
    // The cat still in its box stays there.
    EXPECT_NE(Cat(game, "livingroom", "oreo")->_state, GameCharacter::State::Success);
}

TEST(RoomCats, ATapOnAWalkingCatOpensItsDetail) {
    testsupport::TempFolder dir;
    MapGame game(dir.path());
    OpenMimi(game);
    GameCharacter& cat = *Cat(game, "livingroom", "mimi");
    ASSERT_TRUE(
        game.driver().StepUntil([&] { return cat._state == GameCharacter::State::Walk; }, 60));
    game.driver().Step(6);  // well on its way
    ASSERT_EQ(cat._state, GameCharacter::State::Walk);
    GameRoleDetail* detail = GameRoleDetail::Find();
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(detail->shown());
    game.TapOn(cat.gameObject());
    game.game().Wait(0.5);
    EXPECT_TRUE(detail->shown());
    EXPECT_TRUE(game.driver().ShowsText("咪咪"));
    EXPECT_EQ(detail->_roleConfig, cat.Config());
}

TEST(RoomCats, TheManualsJumpBringsTheMapCameraOntoTheCat) {
    testsupport::TempFolder dir;
    MapGame game(dir.path());
    OpenBox(game, "oreo");
    GameCharacter& cat = *Cat(game, "livingroom", "oreo");
    // A cat of a map built before, destroyed since, registered first.
    auto& registry = Game::Logics::Gameplay::GameCharacterManager::_characters();
    engine::GameObject& gone = game.driver().engine().CreateObject("Cat_oreo");
    registry.insert(registry.begin(), {"oreo", &gone});
    game.driver().engine().Destroy(gone);
    game.driver().Step();
    // The camera away over the garden, the cat off the screen.
    auto& view = *game.map().mapView;
    engine::GameObject* garden = RoomObjects(game, "garden");
    ASSERT_NE(garden, nullptr);
    view.TrackTarget(garden->WorldPosition(), {});
    game.game().Wait(1);
    const engine::Vec2 centre{360, 640};
    const engine::Vec2 before = OnScreen(game, cat.gameObject());
    EXPECT_TRUE(before.x < 0 || before.x > 720) << before.x;

    ASSERT_TRUE(game.driver().TapObject("UI Root/Hall/HallButtons/BtnCatManual"));
    game.game().Wait(0.5);
    ASSERT_TRUE(game.driver().TapObject("Popup Root/HallCatManual/Panel/List/Cell1"));
    game.game().Wait(0.5);
    ASSERT_TRUE(game.driver().ShowsText("奥利奥"));
    const engine::Vec2 target = OnScreen(game, cat.gameObject());
    ASSERT_TRUE(game.driver().TapObject("Popup Root/HallCatDetail/Panel/BtnLockAt"));
    game.game().Wait(1.5);  // both popups close, then the camera glides
    // Where the cat stood when the player asked is now the middle of the view (as far as the
    // map's edge lets the camera go), and the cat is in sight.
    const engine::Vec2 after = OnScreen(game, cat.gameObject());
    EXPECT_GE(after.x, 0);
    EXPECT_LE(after.x, 720);
    EXPECT_GE(after.y, 0);
    EXPECT_LE(after.y, 1280);
    EXPECT_LT(std::abs(after.x - centre.x), 120) << after.x << " (was " << target.x << ")";
    EXPECT_LT(std::abs(after.y - centre.y), 400) << after.y << " (was " << target.y << ")";
}

TEST(RoomCats, TwoCatsOfARoomCelebrateAHandInTogether) {
    testsupport::TempFolder dir;
    MapGame game(dir.path());
    game.game().Drag(2, 0, 3, 0);
    OpenBox(game, "mimi");
    OpenBox(game, "oreo");
    GameCharacter& mimi = *Cat(game, "livingroom", "mimi");
    GameCharacter& oreo = *Cat(game, "livingroom", "oreo");
    const auto place = HandInWaterPlant(game, mimi);
    ASSERT_TRUE(place);
    ASSERT_TRUE(game.driver().StepUntil(
        [&] {
            return mimi._state == GameCharacter::State::Success &&
                   oreo._state == GameCharacter::State::Success;
        },
        3));
    for (GameCharacter* cat : {&mimi, &oreo}) {
        SCOPED_TRACE(cat->Config()->id);
        engine::Vec2 at = cat->gameObject().transform.localPosition.xy();
        EXPECT_LE(std::hypot(at.x - place->watchPoint.x, at.y - place->watchPoint.y),
                  GameCharacter::CelebrationSpread);
        EXPECT_EQ(cat->_skeletonGraphic->GetCurrent(0)->name, GameCharacter::AnimSuccess);
        EXPECT_FALSE(cat->_agent->IsMoving());
    }
    // Side by side, not one on top of the other.
    EXPECT_NE(mimi.gameObject().transform.localPosition.x,
              oreo.gameObject().transform.localPosition.x);
    // After the celebration both go back to idling.
    game.driver().StepSeconds(GameCharacter::SuccessSeconds + 0.1);
    EXPECT_NE(mimi._state, GameCharacter::State::Success);
    EXPECT_NE(oreo._state, GameCharacter::State::Success);
}

TEST(RoomCats, AWalkingCatIsDrawnInFrontOfWhatStandsAboveItAndBehindWhatStandsBelow) {
    testsupport::TempFolder dir;
    MapGame game(dir.path());
    OpenMimi(game);
    engine::GameObject& cat = Cat(game, "livingroom", "mimi")->gameObject();
    GameQuest* spot = game.Spot("Sofa");
    ASSERT_NE(spot, nullptr);
    auto drawOrder = [&](const engine::GameObject& o) {
        const auto& all = o.parent()->children();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].get() == &o) return static_cast<int>(i);
        return -1;
    };
    const engine::Vec3 sofa = spot->gameObject().transform.localPosition;
    cat.transform.localPosition = sofa + engine::Vec3{0, -90, 0};  // in front of the sofa
    game.driver().Step(2);
    EXPECT_GT(drawOrder(cat), drawOrder(spot->gameObject()));
    cat.transform.localPosition = sofa + engine::Vec3{0, 90, 0};  // behind it
    game.driver().Step(2);
    EXPECT_LT(drawOrder(cat), drawOrder(spot->gameObject()));
}

TEST(RoomCats, EveryBubbleLineFitsItsBubbleInBothLanguages) {
    testsupport::TempFolder dir;
    MapGame game(dir.path());
    auto& terms = engine::Localization::Get();
    auto* context = Game::Logics::Gameplay::GameContext::Instance();
    engine::Text& text = *Cat(game, "livingroom", "mimi")->_bubble->_textContent;
    const engine::Vec2 box = text.gameObject().RectSize();
    int checked = 0;
    for (engine::Language language : {engine::Language::Chinese, engine::Language::English}) {
        terms.SetLanguage(language);
        std::vector<std::string> keys = {GameCharacter::AttentionLine, GameCharacter::GiftLine,
                                         GameCharacter::GreetingLine};
        for (const auto& role : context->roles->roles)
            for (const auto& line : role->bubbleConfigs)
                keys.push_back(line.content);
        for (const std::string& key : keys) {
            text.text = terms.Text(key);
            const engine::TextImage& image = text.Rendered(1);
            EXPECT_LE(image.bitmap.width(), box.x + 0.5f) << key;
            EXPECT_LE(image.bitmap.height(), box.y + 0.5f) << key << ": " << text.text;
            ++checked;
        }
    }
    terms.SetLanguage(engine::Language::Chinese);
    EXPECT_GE(checked, 2 * (3 + 6 * 4));
}
