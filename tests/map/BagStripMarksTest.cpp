// The bag strip's quest marks on the real main scene follow the quests: a stored item gains
// its ✓ when a quest that wants it opens and loses it when that quest is handed in.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/bag/GameInventoryItemList.h"
#include "gameplay/bag/GameItemQueueCell.h"
#include "global/Context.h"
#include "map/MapGame.h"
#include "support/TempFolder.h"

using namespace maptest;
using Game::Logics::Gameplay::GameInventoryItemList;
using Game::Logics::Gameplay::GameItemQueueCell;

namespace {

struct BagStripMarks : ::testing::Test {
    testsupport::TempFolder dir;
    MapGame game{dir.path()};

    // Drags the item at (col, row) onto the bag strip.
    void Store(int col, int row) {
        auto& board = game.game().board();
        engine::Vec2 bag =
            game.driver()
                .engine()
                .Service<engine::UiSystem>()
                .CanvasRectOf(
                    Game::Logics::Global::Context::Of<Game::Logics::Gameplay::InventoryStrip>()
                        ->gameObject())
                .center();
        engine::Vec2 from = board.CellCanvasPoint(col, row);
        game.driver().Drag(from.x, from.y, bag.x, bag.y);
        game.game().Wait(0.5);
    }
    GameInventoryItemList& Strip() {
        return static_cast<GameInventoryItemList&>(
            *Game::Logics::Global::Context::Of<Game::Logics::Gameplay::InventoryStrip>());
    }
    // Whether strip cell `i` shows its quest mark.
    bool Marked(std::size_t i) {
        GameItemQueueCell* cell = Strip().Cell(i);
        if (!cell) {
            ADD_FAILURE() << "no strip cell " << i;
            return false;
        }
        return cell->_status->activeSelf();
    }
};

}  // namespace

TEST_F(BagStripMarks, AStoredItemsMarkComesWithTheQuestThatWantsItAndGoesWithItsHandIn) {
    game.game().Wait(1);
    game.Place(1, 0, "GardenTools", 2);  // the sofa's wrench: its quest opens after the corner's
    game.Place(4, 0, "Flower", 2);       // the plant's herb: its quest is open
    game.game().Wait(1);                 // both have landed
    Store(1, 0);
    Store(4, 0);
    ASSERT_EQ(Strip()._items.size(), 2u);
    EXPECT_FALSE(Marked(0));
    EXPECT_TRUE(Marked(1));
    game.PlaceWanted(Q("sweep"));
    game.PlaceWanted(Q("water_plant"));  // on the board: the hand-in takes this one first
    game.ShowMap();
    game.HandIn(Q("sweep"));  // opens the sofa's quest
    game.HandIn(Q("water_plant"));
    game.game().ShowBoard();
    ASSERT_EQ(Strip()._items.size(), 2u);
    EXPECT_TRUE(Marked(0));   // the sofa wants the wrench now
    EXPECT_FALSE(Marked(1));  // no open quest wants a herb any more
}
