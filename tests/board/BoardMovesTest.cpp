// The player's moves on the board of a new game, through the real input: a drag merges a
// pair, a drop on an empty cell moves, a drop on another item swaps in 0.3 s, and drops that
// cannot do anything fly back. Start layout, top rows (col 0..6):
//   row 0: SeedBag  -  Flower Flower  -  GardenToolBarrel BroomCloset
//   row 1:   -  GardenTools  -  GardenTools Cleaning  -  -
//   row 2: EnergyBox  -  Detergent GardenGloves Detergent Cleaning Drawer
//   row 3: Flower:2~ Gold  -  SeedBagEmpty  -  GardenGloves~ Cleaning:2~   (~ half fog)
//   row 5 and below: full fog
#include <gtest/gtest.h>

#include <algorithm>
#include <any>

#include "board/BoardGame.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "gameplay/board/BoardLook.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"
#include "support/TempFolder.h"

using namespace boardtest;
namespace BoardLook = Game::Logics::Gameplay::BoardLook;

namespace {

struct Moves : ::testing::Test {
    testsupport::TempFolder saves;
    BoardGame game{saves.path()};
    std::vector<std::string> guide;
    Moves() {
        ZRKit::EventManager::AddListener(
            ZRKit::GameEvent::GuideEventChecker, this,
            [this](const std::any& name) { guide.push_back(std::any_cast<std::string>(name)); });
    }
    ~Moves() override {
        ZRKit::EventManager::RemoveListener(ZRKit::GameEvent::GuideEventChecker, this);
    }
    bool Heard(const std::string& name) const {
        return std::find(guide.begin(), guide.end(), name) != guide.end();
    }
    engine::Vec3 Where(int col, int row) { return game.At(col, row)->gameObject().WorldPosition(); }
};

TEST_F(Moves, TheStartingBoardIsLaidOutWithFog) {
    EXPECT_EQ(game.Cell(0, 0), "SeedBag:1");
    EXPECT_EQ(game.Cell(1, 0), "-");
    EXPECT_EQ(game.Cell(0, 3), "Flower:2~");
    EXPECT_EQ(game.Cell(0, 5), "#");
    EXPECT_FALSE(game.Item(0, 5)->gameObject().activeSelf());  // full fog hides the item
    EXPECT_EQ(game.Item(0, 3)->_look->color.r, 0.5f);          // half fog greys it
}

TEST_F(Moves, DraggingAnItemOntoItsPairMergesIntoTheNextLevel) {
    engine::Vec3 origin = Where(2, 0);
    game.Drag(2, 0, 3, 0);
    EXPECT_EQ(game.Cell(3, 0), "Flower:2");
    EXPECT_EQ(game.Cell(2, 0), "-");
    EXPECT_TRUE(Heard("Merge_Item"));
    game.Wait(0.2);  // the emptied cell flies back home
    EXPECT_EQ(Where(2, 0), origin);
    EXPECT_TRUE(game.At(2, 0)->CanDrag);
    EXPECT_FALSE(Heard("Finger_Reset"));
}

TEST_F(Moves, ADropOnAnEmptyCellMovesAtOnce) {
    engine::Vec3 emptyAt = Where(1, 0), from = Where(0, 0);
    game.Drag(0, 0, 1, 0);
    EXPECT_EQ(game.Cell(1, 0), "SeedBag:1");
    EXPECT_EQ(game.Cell(0, 0), "-");
    EXPECT_EQ(Where(1, 0), emptyAt);  // no animation
    EXPECT_EQ(Where(0, 0), from);
    // Creation order no longer follows the grid: the first empty block is the one that was
    // created for (1, 0) and now stands at (0, 0).
    EXPECT_EQ(game.board().FindEmptyBlock(), game.At(0, 0));
}

TEST_F(Moves, ADropOnAnotherItemSwapsTheTwoInAThirdOfASecond) {
    engine::Vec3 a = Where(0, 0), b = Where(2, 0);
    GameBoardBlock* seed = game.At(0, 0);
    GameBoardBlock* flower = game.At(2, 0);
    game.Drag(0, 0, 2, 0);
    EXPECT_EQ(seed->Index, (engine::Vec2{2, 0}));  // places trade at once
    EXPECT_EQ(flower->Index, (engine::Vec2{0, 0}));
    EXPECT_FALSE(seed->CanDrag);
    game.Wait(0.15);
    EXPECT_NE(flower->gameObject().WorldPosition(), a);  // still on the way
    game.Wait(0.2);
    EXPECT_EQ(flower->gameObject().WorldPosition(), a);
    EXPECT_EQ(seed->gameObject().WorldPosition(), b);
    EXPECT_TRUE(seed->CanDrag);
    EXPECT_EQ(game.Cell(2, 0), "SeedBag:1");
    EXPECT_EQ(game.Cell(0, 0), "Flower:1");
}

TEST_F(Moves, DropsThatCannotMoveFlyBack) {
    struct Case {
        int c1, r1, c2, r2;
        const char* what;
    };
    for (Case c : {Case{1, 3, 0, 3, "a non-pair under half fog"},
                   Case{3, 3, 3, 5, "a fully fogged cell"}, Case{5, 0, 5, 0, "its own cell"}}) {
        SCOPED_TRACE(c.what);
        std::string before = game.Cell(c.c1, c.r1), target = game.Cell(c.c2, c.r2);
        engine::Vec3 home = Where(c.c1, c.r1);
        guide.clear();
        game.Drag(c.c1, c.r1, c.c2, c.r2);
        game.Wait(0.2);
        EXPECT_EQ(game.Cell(c.c1, c.r1), before);
        EXPECT_EQ(game.Cell(c.c2, c.r2), target);
        EXPECT_EQ(Where(c.c1, c.r1), home);
        EXPECT_TRUE(Heard("Finger_Reset"));
    }
}

TEST_F(Moves, ADropOnACellStillSwappingFliesBackInsteadOfLandingOffTheGrid) {
    engine::Vec3 cleaningHome = Where(4, 1);
    game.Drag(0, 0, 2, 0);  // the Flower swaps toward (0, 0) for 0.3 s
    game.Drag(4, 1, 0, 0);  // the Cleaning lands on it while it still moves
    game.Wait(0.5);
    EXPECT_EQ(game.Cell(0, 0), "Flower:1");
    EXPECT_EQ(game.Cell(4, 1), "Cleaning:1");
    EXPECT_EQ(Where(4, 1), cleaningHome);
    EXPECT_EQ(Where(0, 0), game.At(0, 0)->gameObject().parent()->WorldPosition() +
                               BoardLook::CellPosition(0, 0));
}

TEST_F(Moves, MergingOntoAHalfFoggedPairClearsItsFog) {
    game.Drag(3, 2, 5, 3);  // GardenGloves onto the half-fogged GardenGloves
    EXPECT_EQ(game.Cell(5, 3), "GardenGloves:2");
    game.Wait(0.7);  // the fog's clearing animation ends
    EXPECT_EQ(game.Item(5, 3)->_look->color, engine::Color::White());
}

TEST_F(Moves, FoggedCellsSelectOrIgnoreTaps) {
    auto& marker = *game.board()._indicator;
    game.Tap(0, 5);  // full fog: nothing
    EXPECT_FALSE(marker.selectedObj);
    game.Tap(0, 3);  // half fog: selected, never dragged
    EXPECT_EQ(marker.selectedObj.Get(), &game.At(0, 3)->gameObject());
    EXPECT_TRUE(marker.gameObject().activeSelf());
    engine::Vec3 home = Where(0, 3);
    game.Drag(0, 3, 2, 3);
    EXPECT_EQ(Where(0, 3), home);
    EXPECT_EQ(game.Cell(2, 3), "-");
}

TEST_F(Moves, ASecondTapOnTheSelectedCellUsesItInsteadOfFlyingBack) {
    GameBoardBlock* seed = game.At(0, 0);
    game.Tap(0, 0);
    EXPECT_TRUE(seed->CanDrag);  // selected where it stands: nothing to fly, the next tap counts
    game.Wait(0.2);
    game.Tap(0, 0);
    EXPECT_TRUE(seed->CanDrag);  // the spawn path: no flight
    EXPECT_EQ(game.board()._indicator->selectedObj.Get(), &seed->gameObject());

    // Dragged away and dropped back on its own cell: no tap, so it flies back.
    auto& input = game.driver().engine().Service<engine::Input>();
    engine::Vec2 home = game.board().CellCanvasPoint(0, 0);
    input.PushPointer(engine::PointerAction::Down, home);
    game.driver().Step(1);
    input.PushPointer(engine::PointerAction::Move, home + engine::Vec2{40, 0});
    game.driver().Step(1);
    input.PushPointer(engine::PointerAction::Move, home);
    game.driver().Step(1);
    input.PushPointer(engine::PointerAction::Up, home);
    game.driver().Step(1);
    EXPECT_FALSE(seed->CanDrag);
}

TEST_F(Moves, TheMergeEffectShowsOverAPartnerWhileDragging) {
    auto& d = game.driver();
    engine::Vec2 a = game.board().CellCanvasPoint(2, 0), b = game.board().CellCanvasPoint(3, 0),
                 c = game.board().CellCanvasPoint(0, 0);
    auto& input = d.engine().Service<engine::Input>();
    input.PushPointer(engine::PointerAction::Down, a);
    d.Step(1);
    for (int i = 1; i <= 5; ++i) {
        input.PushPointer(engine::PointerAction::Move, a + (b - a) * (i / 5.0f));
        d.Step(1);
    }
    auto* fx = game.board()._mergetFx.Get();
    EXPECT_GT(game.Item(2, 0)->gameObject().transform.localScale.x, 0.9f);  // picked up
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_EQ(fx->parent(), &game.At(3, 0)->gameObject());
    EXPECT_TRUE(game.board().isDragging());
    input.PushPointer(engine::PointerAction::Move, c);
    d.Step(1);
    EXPECT_FALSE(fx->activeSelf());  // over a SeedBag: no pair
    input.PushPointer(engine::PointerAction::Up, c);
    d.Step(1);
    EXPECT_FALSE(game.board().isDragging());
}

}  // namespace

TEST_F(Moves, AShortReleaseOverTheNextCellSwapsWithoutUsingTheSelectedSpawner) {
    // The finger goes down by the right edge of the selected GardenToolBarrel and comes up a
    // few points on, over the BroomCloset: too short for a drag, yet not a tap on its own cell.
    game.Tap(5, 0);
    game.Wait(0.2);
    const int energy = Game::Logics::Database::DB::player().energy;
    const float edge = BoardLook::CellSize / 2;
    engine::Vec2 at = game.board().CellCanvasPoint(5, 0) + engine::Vec2{edge - 2, 0};
    auto& input = game.driver().engine().Service<engine::Input>();
    input.PushPointer(engine::PointerAction::Down, at);
    game.driver().Step(1);
    input.PushPointer(engine::PointerAction::Up, at + engine::Vec2{BoardLook::CellGap + 3, 0});
    game.driver().Step(1);
    game.Wait(0.5);
    EXPECT_EQ(game.Cell(6, 0), "GardenToolBarrel:1");  // swapped
    EXPECT_EQ(game.Cell(5, 0), "BroomCloset:1");
    EXPECT_EQ(Game::Logics::Database::DB::player().energy, energy);  // nothing spawned
    EXPECT_EQ(game.Cell(1, 0), "-");
}
