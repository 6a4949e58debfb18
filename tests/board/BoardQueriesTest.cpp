// What other parts ask of the board: placing an item with its flight, counting and removing
// items for quests, items being opened, the discovery record, save requests from events and
// the 5-second interval, and putting a held block back when the hall is shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>

#include "board/BoardGame.h"
#include "database/DB.h"
#include "database/board/GameItemUnlockDbo.h"
#include "engine/input/Input.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/ItemFactory.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"
#include "support/TempFolder.h"

using namespace boardtest;
using Game::Logics::Database::DB;
using Game::Logics::Gameplay::GameBlockItem;
using Game::Logics::Gameplay::GameContext;
using Game::Logics::Gameplay::ItemFactory;
using ZRKit::EventManager;
using ZRKit::GameEvent;

namespace {

// Fixture that runs a new game over its own save folder and records two events: the names sent
// with GuideEventChecker, in order, and how often GameplayQuestUpdate fires. The listeners are
// added after the game member is built, so a test sees only what follows its start-up.
struct Queries : ::testing::Test {
    testsupport::TempFolder saves;
    BoardGame game{saves.path()};
    std::vector<std::string> guide;
    int questUpdates = 0;
    Queries() {
        EventManager::AddListener(GameEvent::GuideEventChecker, this, [this](const std::any& n) {
            guide.push_back(std::any_cast<std::string>(n));
        });
        EventManager::AddListener(GameEvent::GameplayQuestUpdate, this,
                                  [this](const std::any&) { ++questUpdates; });
    }
    // Both listeners capture this and are registered under it, so they have to go before the
    // fixture's members are destroyed.
    ~Queries() override {
        EventManager::RemoveListener(GameEvent::GuideEventChecker, this);
        EventManager::RemoveListener(GameEvent::GameplayQuestUpdate, this);
    }
    // Turns a template name into the chain id that the discovery record is keyed by. The lookup is
    // dereferenced unchecked, so the name must exist in the catalogue.
    const std::string& ChainId(const char* name) {
        return GameContext::Instance()->catalogue->FindTemplate(name)->Config->id;
    }
    // Makes an item that no cell holds yet, created at the block of (6, 2). That is far from the
    // first empty cell, which leaves a real flight to observe.
    GameBlockUpgradeableItem& NewItem(const char* name, int level) {
        auto& tmpl = *GameContext::Instance()->catalogue->FindTemplate(name);
        return ItemFactory::CloneItem(tmpl, level, game.At(6, 2)->gameObject());
    }
};

TEST_F(Queries, AnItemPutOnTheBoardJumpsToTheFirstEmptyCell) {
    auto& gold = NewItem("Gold", 2);  // starts from the Drawer's cell (6, 2)
    engine::Vec3 d = game.At(1, 0)->gameObject().WorldPosition();
    ASSERT_TRUE(game.board().InventoryToBoard(&gold));
    EXPECT_EQ(questUpdates, 1);  // as soon as the flight starts
    EXPECT_FALSE(game.At(1, 0)->CanDrag);
    game.Wait(0.39);  // the jump ends 35 units short of the cell
    EXPECT_NEAR((d - gold.gameObject().WorldPosition()).Length(), 35, 4);
    EXPECT_TRUE(guide.empty());
    // 0.39 + 0.25 = 0.64 s after the start the item has landed: it is now a child of the cell, and
    // the cell can be dragged again.
    game.Wait(0.25);
    EXPECT_EQ(gold.gameObject().parent(), &game.At(1, 0)->gameObject());
    EXPECT_EQ(gold.gameObject().WorldPosition(), d);
    EXPECT_TRUE(game.At(1, 0)->CanDrag);
    // Comparing the whole list checks the order too, and that nothing else was announced on the
    // way.
    EXPECT_EQ(guide, (std::vector<std::string>{"Spawn_Item", "Guide_PutItemFinished"}));
    EXPECT_EQ(game.Cell(1, 0), "Gold:2");
    EXPECT_FALSE(game.board().InventoryToBoard(nullptr));
}

TEST_F(Queries, QuestCountsSeeOnlyClearLastingItemsAndRemovalGoesInCreationOrder) {
    GameBlockUpgradeableItem& gloves = *game.Item(3, 2);  // two more lie under half fog
    EXPECT_EQ(game.board().GetItemCount(&gloves), 1);
    // The flag is set on the very item being asked about, so the count drops from 1 to 0 although
    // the board itself is unchanged.
    gloves._isTemp = true;
    EXPECT_EQ(game.board().GetItemCount(&gloves), 0);
    gloves._isTemp = false;

    GameBlockUpgradeableItem& tools = *game.Item(3, 1);  // GardenTools:1 at (1, 1) and (3, 1)
    EXPECT_EQ(game.board().GetItemCount(&tools), 2);
    // The argument only says which kind to remove. The item passed in stands at (3, 1), place 3 +
    // 1 * 7 = 10, but (1, 1) is place 8 and was created earlier, so that one goes.
    game.board().RemoveItem(&tools, 1);
    EXPECT_EQ(game.Cell(1, 1), "-");
    EXPECT_EQ(game.Cell(3, 1), "GardenTools:1");
}

TEST_F(Queries, AnItemBeingOpenedIsReported) {
    EXPECT_FALSE(game.board().HasOpeningItem());
    auto& drawer = *game.Item(6, 2);
    // Open but not yet ready is the state that counts as being opened. It is set directly, without
    // going through a tap.
    drawer._isOpen = true;
    drawer._isReady = false;
    EXPECT_TRUE(game.board().HasOpeningItem());
    EXPECT_FALSE(GameBlockItem::IsPair(&drawer, &drawer));
}

TEST_F(Queries, ItemsOnClearCellsAndMergedLevelsAreDiscovered) {
    EXPECT_TRUE(DB::itemUnlockDbo().IsUnlock(ChainId("SeedBag"), 1));
    // Detergent 2 lies only under fog (and no quest open at the start asks for it, which would
    // make it known too).
    EXPECT_FALSE(DB::itemUnlockDbo().IsUnlock(ChainId("Detergent"), 2));
    // Merging the two clear Detergent:1 makes level 2 known, while level 3 stays unknown because
    // only the level reached is recorded.
    game.Drag(2, 2, 4, 2);
    EXPECT_TRUE(DB::itemUnlockDbo().IsUnlock(ChainId("Detergent"), 2));
    EXPECT_FALSE(DB::itemUnlockDbo().IsUnlock(ChainId("Detergent"), 3));
}

// Each case changes the board silently, asks for a save its own way, then checks that the record
// is unchanged after 0.5 s and holds the new level by the end of its wait. The requests need just
// over the one-second save delay, 1.05 s; the interval case asks for nothing, so its 6.1 s covers
// a full 5-second interval plus that delay.
TEST_F(Queries, EventsAndTheFiveSecondIntervalAskForASave) {
    struct Case {
        const char* what;
        std::function<void()> ask;
        double wait;
    } cases[] = {
        {"GameplayMarkBoardSaveData",
         [] { EventManager::Notify(GameEvent::GameplayMarkBoardSaveData); }, 1.05},
        {"GameplaySaleItem", [] { EventManager::Notify(GameEvent::GameplaySaleItem); }, 1.05},
        {"the interval", [] {}, 6.1},
    };
    int level = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The level goes 2, 3, 4 over the three cases, so every case has a fresh change to find.
        game.Item(0, 0)->SetLevel(++level);  // a change nobody reports
        std::string before = game.StoredBoard();
        c.ask();
        game.Wait(0.5);
        EXPECT_EQ(game.StoredBoard(), before);
        game.Wait(c.wait - 0.5);
        EXPECT_NE(game.StoredBoard().find("\"level\":" + std::to_string(level)), std::string::npos);
    }
}

TEST_F(Queries, ShowingTheHallPutsAHeldBlockBackAtOnce) {
    auto& input = game.driver().engine().Service<engine::Input>();
    engine::Vec2 a = game.board().CellCanvasPoint(0, 0);
    engine::Vec3 home = game.At(0, 0)->gameObject().WorldPosition();
    input.PushPointer(engine::PointerAction::Down, a);
    game.driver().Step(1);
    input.PushPointer(engine::PointerAction::Move, a + engine::Vec2{60, 60});
    game.driver().Step(1);
    // Without proof that the block left its cell, the check after Hide would pass even if nothing
    // had been picked up.
    ASSERT_NE(game.At(0, 0)->gameObject().WorldPosition(), home);
    game.board().Hide();
    // No Step runs between Hide and this check, so a flight home would fail it; the block has to
    // be back when Hide returns. The pointer is still down at this point.
    EXPECT_EQ(game.At(0, 0)->gameObject().WorldPosition(), home);
    EXPECT_EQ(game.board().heldBlock(), nullptr);
}

}  // namespace
