// The map's camera and depth sorting: drags pan, the wheel and a pinch zoom around the pointer,
// both clamped to the map; tracking a target glides there and a second track cancels the first;
// map objects lower on screen are drawn in front.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "gameplay/map/GameMapObject.h"
#include "gameplay/map/GameMapView.h"
#include "map/MapGame.h"
#include "support/TempFolder.h"

using namespace maptest;
using Game::Logics::Gameplay::GameMapObject;
using Game::Logics::Gameplay::GameMapView;
using Game::Logics::Gameplay::PosType;

namespace {

struct MapView : ::testing::Test {
    testsupport::TempFolder dir;
    MapGame game{dir.path()};
    GameMapView& view() { return *game.map().mapView; }
};

}  // namespace

TEST_F(MapView, ADragPansTheMapAndStopsAtItsEdge) {
    game.ShowMap();
    game.game().Wait(2);
    game.game().CloseSignIn();
    engine::Vec2 start = view().position();
    game.driver().Drag(600, 800, 300, 800);  // the finger moves left: the map moves with it
    EXPECT_GT(view().position().x, start.x + 200);
    for (int i = 0; i < 10; ++i)
        game.driver().Drag(650, 800, 50, 800);
    float right = view().position().x;
    EXPECT_LE(right + 360 / view().zoom(), view().mapMax.x + 0.01f);
    game.driver().Drag(650, 800, 50, 800);
    EXPECT_FLOAT_EQ(view().position().x, right);  // clamped
}

TEST_F(MapView, TheWheelAndAPinchZoomAroundThePointerWithinLimits) {
    game.ShowMap();
    game.game().Wait(2);
    game.game().CloseSignIn();
    engine::Vec2 under = view().MapPointAt({200, 700});
    auto& input = game.driver().engine().Service<engine::Input>();
    input.PushPointer(engine::PointerAction::Move, {200, 700});  // the mouse is over the map
    input.PushScroll({200, 700}, 1);
    game.driver().Step(2);
    EXPECT_GT(view().zoom(), 1.1f);
    engine::Vec2 after = view().MapPointAt({200, 700});
    // The point under the pointer stays there across; up and down the map is still shorter
    // than the view, so it stays centred.
    EXPECT_NEAR(after.x, under.x, 0.5f);
    EXPECT_FLOAT_EQ(view().position().y, (view().mapMin.y + view().mapMax.y) * 0.5f);
    for (int i = 0; i < 20; ++i)
        view().Pinch({360, 640}, 1.5f);
    EXPECT_FLOAT_EQ(view().zoom(), view().maxZoom);
    for (int i = 0; i < 20; ++i)
        view().Pinch({360, 640}, 0.5f);
    EXPECT_FLOAT_EQ(view().zoom(), view().minZoom);
}

TEST_F(MapView, TrackingASecondTargetCancelsTheFirstAndItsAction) {
    game.ShowMap();
    view().SetCamera({0, 0}, 1.6f);
    bool first = false, second = false;
    auto* far = game.Spot("Fireplace");
    auto* near = game.Spot("Shelf");
    view().TrackTarget(far->QuestStatusPos(), [&] { first = true; });
    game.game().Wait(0.2);
    view().TrackTarget(near->QuestStatusPos(), [&] { second = true; });
    game.game().Wait(0.6);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    // The marker of the shelf is now at the middle of the view (as far as the map allows).
    engine::Vec3 marker = near->QuestStatusPos();
    engine::Vec3 centre = view().gameObject().WorldPosition();
    EXPECT_NEAR(marker.x, centre.x, 1.0f);
}

TEST(MapObjects, LowerObjectsAreDrawnInFront) {
    struct Case {
        PosType pos;
        bool dontCareSize;
        int order;
    } cases[] = {
        {PosType::Center, true, -1000},                                            // y 10
        {PosType::Center, false, -1000 + 200},    {PosType::LeftUp, true, -1400},  // y + 4
        {PosType::RightBottom, true, -600},                                        // y - 4
        {PosType::LeftBottom, false, -600 + 200},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameMapObject::ComputeOrder({3, 10}, {2, 4}, c.pos, c.dontCareSize), c.order);
    EXPECT_GT(GameMapObject::ComputeOrder({0, -50}, {1, 1}, PosType::Center, false),
              GameMapObject::ComputeOrder({0, 50}, {1, 1}, PosType::Center, false));
}

TEST_F(MapView, AStaticObjectWithNoSizeIsSortedOnceItHasOne) {
    auto* shelf = game.Spot("Shelf");
    auto* sorting = shelf->gameObject().GetComponent<GameMapObject>();
    ASSERT_NE(sorting, nullptr);
    EXPECT_TRUE(sorting->_isCalcOnce);
    EXPECT_FALSE(sorting->enabled());  // sorted once: it costs no update at rest
    sorting->_isCalcOnce = false;      // as a spot not sorted yet
    sorting->SetEnabled(true);
    auto& body = sorting->_renderer->gameObject();
    engine::Vec2 size = body.rect.size;
    body.rect.size = {0, 0};
    game.driver().Step(3);
    EXPECT_FALSE(sorting->_isCalcOnce);  // tries again every frame
    body.rect.size = size;
    game.driver().Step(1);
    EXPECT_TRUE(sorting->_isCalcOnce);
    EXPECT_FALSE(sorting->enabled());
    // Spots lower in the room are later among their siblings (drawn in front).
    auto index = [](engine::GameObject& o) {
        const auto& siblings = o.parent()->children();
        for (std::size_t i = 0; i < siblings.size(); ++i)
            if (siblings[i].get() == &o) return static_cast<int>(i);
        return -1;
    };
    EXPECT_GT(index(game.Spot("Rug")->gameObject()), index(shelf->gameObject()));
}
