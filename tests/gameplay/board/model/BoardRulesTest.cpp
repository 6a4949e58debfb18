// Where new items land, what a drop does, and when a release is a tap.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "gameplay/board/model/Board.h"

namespace Game::Logics::Gameplay::Model {
namespace {

constexpr Item Seed(int level) {
    return Item{"seed-bag", "GameSeedBag", level, 5};
}

// A board whose cells all hold an item, except those listed.
Board FullBoardBut(std::vector<std::size_t> empty) {
    Board board;
    for (std::size_t i = 0; i < board.cells().size(); ++i)
        board.cells()[i].item = Item{"drawer", "GameDrawer", static_cast<int>(i % 4) + 1, 9};
    for (std::size_t i : empty)
        board.cells()[i].item.reset();
    return board;
}

TEST(BoardRules, ANewItemLandsInTheFirstEmptyCellOfTheCreationOrder) {
    Board board = FullBoardBut({10, 20});
    EXPECT_EQ(board.FirstEmpty(), 10u);
    // A fogged cell without an item is not empty.
    board.cells()[10].fog = Fog::Half;
    EXPECT_EQ(board.FirstEmpty(), 20u);
    // After moves the first in creation order need not be the lowest place.
    board.Exchange(20, 0);
    EXPECT_EQ(board.cells()[20].place, (Place{0, 0}));
    EXPECT_EQ(board.FirstEmpty(), 20u);
    EXPECT_EQ(board.IndexAt({0, 0}), 20u);
    EXPECT_EQ(board.IndexAt({6, 2}), 0u);
}

TEST(BoardRules, ASpawnerOnAFullBoardDoesNothingOtherTapsStillWork) {
    Board full = FullBoardBut({});
    EXPECT_TRUE(full.IsFull());
    EXPECT_FALSE(full.FirstEmpty());
    EXPECT_FALSE(full.CanUse(true));  // a spawner: nowhere for its product
    EXPECT_TRUE(full.CanUse(false));  // a coin pays, a speed-up ends countdowns
    Board one = FullBoardBut({62});
    EXPECT_TRUE(one.CanUse(true));
    EXPECT_EQ(one.FirstEmpty(), 62u);
}

TEST(BoardRules, ADropMovesSwapsMergesOrFliesBack) {
    struct Case {
        const char* name;
        std::optional<Item> target;
        Fog targetFog = Fog::Clear;
        bool targetMoving = false;
        Fog heldFog = Fog::Clear;
        bool noTarget = false;
        Drop drop;
    } cases[] = {
        {"onto an empty cell", std::nullopt, Fog::Clear, false, Fog::Clear, false, Drop::Move},
        {"onto its pair", Seed(2), Fog::Clear, false, Fog::Clear, false, Drop::Merge},
        {"onto its pair under half fog", Seed(2), Fog::Half, false, Fog::Clear, false, Drop::Merge},
        {"onto another item", Seed(3), Fog::Clear, false, Fog::Clear, false, Drop::Swap},
        {"onto another item under half fog", Seed(3), Fog::Half, false, Fog::Clear, false,
         Drop::FlyBack},
        {"onto its pair under full fog", Seed(2), Fog::Full, false, Fog::Clear, false,
         Drop::FlyBack},
        {"onto an empty half-fogged cell", std::nullopt, Fog::Half, false, Fog::Clear, false,
         Drop::FlyBack},
        {"onto a cell still moving", std::nullopt, Fog::Clear, true, Fog::Clear, false,
         Drop::FlyBack},
        {"from under half fog", Seed(2), Fog::Clear, false, Fog::Half, false, Drop::FlyBack},
        {"over no other cell", Seed(2), Fog::Clear, false, Fog::Clear, true, Drop::FlyBack},
    };
    for (const Case& c : cases) {
        Board board;
        board.cells()[0].item = Seed(2);
        board.cells()[0].fog = c.heldFog;
        board.cells()[1].item = c.target;
        board.cells()[1].fog = c.targetFog;
        board.cells()[1].canDrag = !c.targetMoving;
        std::optional<std::size_t> target;
        if (!c.noTarget) target = 1;
        EXPECT_EQ(board.DropOn(0, target), c.drop) << c.name;
    }
}

TEST(BoardRules, AMoveOrSwapTradesPlacesNotCreationOrder) {
    Board board;
    board.cells()[3].item = Seed(1);
    board.Exchange(3, 40);
    EXPECT_EQ(board.cells()[3].place, StartPlace(40));
    EXPECT_EQ(board.cells()[40].place, StartPlace(3));
    EXPECT_TRUE(board.cells()[3].item);  // the item travels with its cell
    board.Exchange(3, 40);
    EXPECT_EQ(board.cells()[3].place, StartPlace(3));
}

TEST(BoardRules, AReleaseIsATapOnlyWithoutTravelAndOnItsOwnCell) {
    constexpr float Slop = 8;
    struct Case {
        float travel;
        bool overAnotherCell, tap;
    } cases[] = {
        {0, false, true},   {7.9f, false, true},
        {8, false, false},  // the finger went as far as a drag begins
        {40, false, false}, {0, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsTap(c.travel, Slop, c.overAnotherCell), c.tap) << c.travel;
}

}  // namespace
}  // namespace Game::Logics::Gameplay::Model
