// The bag as the player uses it: board items dropped on the strip under the board are stored
// with their whole state; a strip item goes back to the board by a tap (the first empty cell)
// or by dragging it up onto a cell; the popup shows every slot, sells the next one for gold
// and sends items back to the board; quests count what the bag holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "board/BoardGame.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "database/bag/GameInventoryDbo.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/bag/GameInventory.h"
#include "gameplay/bag/GameInventoryCell.h"
#include "gameplay/bag/GameInventoryItemList.h"
#include "gameplay/bag/GameItemDetail.h"
#include "gameplay/bag/GameItemQueueCell.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/GameSpawnCdFx.h"
#include "gameplay/board/ItemFactory.h"
#include "global/Context.h"
#include "support/TempFolder.h"
#include "support/TunedAssets.h"

using namespace boardtest;
using Game::Logics::Database::DB;
using Game::Logics::Gameplay::GameBlockItem;
using Game::Logics::Gameplay::GameContext;
using Game::Logics::Gameplay::GameInventory;
using Game::Logics::Gameplay::GameInventoryItemList;
using Game::Logics::Gameplay::GameItemDetail;
using Game::Logics::Gameplay::GameUpgradeableItemDbo;
using Game::Logics::Gameplay::ItemFactory;

namespace {

// The start board: a SeedBag spawner at (0, 0) (6 taps, then a 150 s cooldown), Flower:1 at
// (2, 0) and (3, 0), an EnergyBox chest at (0, 2); the first empty cells are (1, 0), (4, 0).
struct Bag : ::testing::Test {
    // The seed bag cools down after 6 taps, for 150 s.
    testsupport::TunedAssets content{{"items/chains/SeedBag.json", [](engine::Json& chain) {
                                          testsupport::SetSpawnerLevels(
                                              chain, {6, 8, 10, 12, 14, 16},
                                              {150, 130, 110, 90, 70, 50}, 30);
                                      }}};
    testsupport::TempFolder saves;
    std::unique_ptr<BoardGame> game = std::make_unique<BoardGame>(saves.path());

    GameInventoryItemList& Strip() {
        return *static_cast<GameInventoryItemList*>(
            Game::Logics::Global::Context::Of<Game::Logics::Gameplay::InventoryStrip>().Get());
    }
    engine::Vec2 Centre(const engine::GameObject& o) {
        return engine::Engine::Current().Service<engine::UiSystem>().CanvasRectOf(o).center();
    }
    // "Flower:1 SeedBag:1" for the strip's cells, left to right.
    std::string Shown() {
        std::string s;
        for (auto& ref : Strip()._items)
            if (auto* item = ref.Get())
                s += (s.empty() ? "" : " ") + item->_template->name + ":" +
                     std::to_string(item->Level());
        return s;
    }
    // The same for the bag record.
    std::string Stored() {
        std::string s;
        for (const auto& e : DB::inventoryDbo().itemConfigs) {
            auto* tmpl = GameContext::Instance()->generalConfig->GetItemPrefabById(e.typeOrId);
            s += (s.empty() ? "" : " ") + (tmpl ? tmpl->name : e.typeOrId) + ":" +
                 std::to_string(e.level);
        }
        return s;
    }
    // The player drags the board cell onto the strip.
    void DropOnStrip(int col, int row) {
        engine::Vec2 a = game->board().CellCanvasPoint(col, row), b = Centre(Strip().gameObject());
        game->driver().Drag(a.x, a.y, b.x, b.y);
        game->Wait(0.5);
    }
    engine::Vec2 StripCell(std::size_t i) { return Centre(Strip().Cell(i)->gameObject()); }
    void TapStrip(std::size_t i) {
        ASSERT_TRUE(game->driver().TapObject("UI Root/Board/InventoryItemList/List/Cell" +
                                             std::to_string(i)));
        game->Wait(0.7);
    }
    // Every empty cell gets a Flower:5 (a board without room).
    void FillBoard() {
        auto& flower = *GameContext::Instance()->catalogue->FindTemplate("Flower");
        for (auto& ref : game->board().blocks())
            if (ref->IsEmpty())
                ref->_item = static_cast<GameBlockItem*>(
                    &ItemFactory::CloneItem(flower, 5, ref->gameObject()));
    }
    GameInventory& Popup() { return *GameInventory::Find(); }
    void OpenPopup() {
        Popup().Show();
        game->Wait(0.4);
    }
    bool TapSlot(std::size_t i, const std::string& child = "") {
        std::string path = "Popup Root/GameInventory/Panel/Slots/Slot" + std::to_string(i);
        bool ok =
            static_cast<bool>(game->driver().TapObject(child.empty() ? path : path + "/" + child));
        game->Wait(0.6);
        return ok;
    }
    void Restart(double secondsLater = 0) {
        game->Wait(1.5);  // the board record is written, then the file
        double at = engine::Engine::Current().clock().Now() + secondsLater;
        game.reset();
        engine::testkit::DriverOptions options;
        options.clockStart = at;
        game = std::make_unique<BoardGame>(saves.path(), options);
    }
};

TEST_F(Bag, ABoardItemDroppedOnTheStripIsStoredAndKeptAcrossARestart) {
    EXPECT_EQ(DB::inventoryDbo().capacity, 5);  // the bag table's five free slots
    EXPECT_TRUE(Strip()._imgEmpty->activeSelf());
    DropOnStrip(2, 0);
    EXPECT_EQ(game->Cell(2, 0), "-");
    EXPECT_EQ(Shown(), "Flower:1");
    EXPECT_EQ(Stored(), "Flower:1");
    EXPECT_FALSE(Strip()._imgEmpty->activeSelf());
    // Quests count it with the one on the board.
    EXPECT_EQ(game->board().GetItemCount(game->Item(3, 0)), 2);
    game->driver().Screenshot(std::filesystem::path(MR_BINARY_DIR) / "screens" / "bag_strip.png");

    Restart();
    EXPECT_EQ(game->Cell(2, 0), "-");
    EXPECT_EQ(Shown(), "Flower:1");
    EXPECT_EQ(game->board().GetItemCount(game->Item(3, 0)), 2);
}

TEST_F(Bag, AFullBagRefusesTheDropAndTheBlockFliesBack) {
    DB::inventoryDbo().capacity = 1;
    DropOnStrip(2, 0);
    DropOnStrip(3, 0);
    EXPECT_EQ(game->Cell(3, 0), "Flower:1");
    EXPECT_TRUE(game->At(3, 0)->CanDrag);
    EXPECT_EQ(Stored(), "Flower:1");
    EXPECT_EQ(Shown(), "Flower:1");
}

TEST_F(Bag, ATapSendsAStripItemToTheFirstEmptyCellOrSaysThereIsNone) {
    DropOnStrip(2, 0);
    DropOnStrip(0, 2);
    TapStrip(1);  // the chest
    EXPECT_EQ(game->Cell(1, 0), "EnergyBox:1");
    EXPECT_EQ(Shown(), "Flower:1");
    EXPECT_EQ(Stored(), "Flower:1");

    FillBoard();
    TapStrip(0);
    EXPECT_TRUE(game->driver().ShowsText("没有多余的空位了！"));
    EXPECT_EQ(Shown(), "Flower:1");
    EXPECT_EQ(Stored(), "Flower:1");
    auto* cell = Strip().Cell(0);
    EXPECT_TRUE(cell->CanDrag);
    EXPECT_EQ(cell->_item->gameObject().parent(), cell->_place.Get());  // back in its cell
}

TEST_F(Bag, DraggedUpAStripItemLandsOnTheChosenCellAndSidewaysItNeverLifts) {
    DropOnStrip(2, 0);
    DropOnStrip(3, 0);
    engine::GameObject* boardObject = &game->board().gameObject();
    // Sideways, however far: the item stays in its cell and comes back home.
    engine::Vec2 a = StripCell(0);
    auto& d = game->driver();
    auto* item = Strip().Cell(0)->_item.Get();
    d.engine().Service<engine::Input>().PushPointer(engine::PointerAction::Down, a);
    d.Step();
    for (int i = 1; i <= 10; ++i) {
        d.engine().Service<engine::Input>().PushPointer(engine::PointerAction::Move,
                                                        {a.x + 30.0f * i, a.y - 4});
        d.Step();
        EXPECT_NE(item->gameObject().parent(), boardObject);
    }
    d.engine().Service<engine::Input>().PushPointer(engine::PointerAction::Up,
                                                    {a.x + 300, a.y - 4});
    d.Step();
    game->Wait(0.3);
    EXPECT_EQ(Shown(), "Flower:1 Flower:1");

    // Up by more than 50 units it lifts; released over an empty cell it drops there at once.
    engine::Vec2 to = game->board().CellCanvasPoint(4, 0);
    d.Drag(StripCell(1).x, StripCell(1).y, to.x, to.y);
    EXPECT_EQ(game->Cell(4, 0), "Flower:1");
    game->Wait(0.5);
    EXPECT_EQ(Shown(), "Flower:1");
    EXPECT_EQ(Stored(), "Flower:1");

    // Released over a taken cell it flies back into the strip, with no message.
    to = game->board().CellCanvasPoint(5, 0);
    d.Drag(StripCell(0).x, StripCell(0).y, to.x, to.y);
    game->Wait(0.3);
    EXPECT_FALSE(d.ShowsText("没有多余的空位了！"));
    EXPECT_EQ(Shown(), "Flower:1");
    EXPECT_EQ(Strip().Cell(0)->_item->gameObject().parent(), Strip().Cell(0)->_place.Get());
}

TEST_F(Bag, TakingOutOneOfTwoEqualItemsTakesTheTappedOne) {
    // Two SeedBag:1 of different states: the first cooling, the second fresh.
    GameUpgradeableItemDbo cooling = game->Item(0, 0)->BuildDbo(), fresh = cooling;
    cooling.curSpawnCount = 6;
    cooling.startCdTime = static_cast<std::int64_t>(engine::Engine::Current().clock().Now()) - 10;
    game->At(1, 0)->RemoveItem(true);  // where a taken item lands, emptied before each case
    for (bool popup : {false, true})
        for (std::size_t taken : {0u, 1u}) {
            SCOPED_TRACE(std::string(popup ? "popup" : "strip") + " slot " + std::to_string(taken));
            DB::inventoryDbo().itemConfigs = {cooling, fresh};
            DB::inventoryDbo().Save();
            Strip().InitItems();
            game->Wait(0.1);
            if (popup) {
                OpenPopup();
                ASSERT_TRUE(TapSlot(taken));
                Popup().OnClose();
                game->Wait(0.5);
            } else {
                TapStrip(taken);
            }
            const GameUpgradeableItemDbo& tapped = taken == 0 ? cooling : fresh;
            const GameUpgradeableItemDbo& other = taken == 0 ? fresh : cooling;
            ASSERT_EQ(DB::inventoryDbo().itemConfigs.size(), 1u);
            EXPECT_EQ(DB::inventoryDbo().itemConfigs[0].startCdTime, other.startCdTime);
            ASSERT_NE(game->Item(1, 0), nullptr);
            EXPECT_EQ(game->Item(1, 0)->BuildDbo().startCdTime, tapped.startCdTime);
            // On disk together: the board holds the tapped one, the bag the other.
            const auto saved = engine::Json::parse(saves.Read("save.json"));
            EXPECT_EQ(saved["inventoryDbo"]["itemConfigs"].size(), 1u);
            EXPECT_EQ(saved["inventoryDbo"]["itemConfigs"][0]["startCdTime"], other.startCdTime);
            EXPECT_EQ(saved["GameBoardDbo"]["blocks"][1]["itemDbo"]["startCdTime"],
                      tapped.startCdTime);
            game->At(1, 0)->RemoveItem(true);
        }
}

TEST_F(Bag, ACoolingSpawnerKeepsCoolingInTheBagAcrossARestart) {
    game->Tap(0, 0);
    game->Wait(0.2);
    for (int i = 0; i < 6; ++i) {
        game->Tap(0, 0);
        game->Wait(0.7);
    }
    ASSERT_TRUE(game->Item(0, 0)->IsCd());
    DropOnStrip(0, 0);
    ASSERT_EQ(Shown(), "SeedBag:1");
    auto* stored = Strip().Cell(0)->_item.Get();
    EXPECT_TRUE(stored->IsCd());
    EXPECT_TRUE(stored->_spawnCdFx->gameObject().activeSelf());  // the ring shows in the strip

    Restart(100);
    stored = Strip().Cell(0)->_item.Get();
    ASSERT_TRUE(stored->IsCd());
    EXPECT_TRUE(stored->_spawnCdFx->gameObject().activeSelf());
    // 150 s less the 100 s away and the few seconds of play and start-up.
    EXPECT_GT(stored->_spawnCdFx->remaining(), 40);
    EXPECT_LT(stored->_spawnCdFx->remaining(), 50);
    OpenPopup();
    auto* shownInPopup = Popup().Cell(0)->_item.Get();
    EXPECT_TRUE(shownInPopup->IsCd());
    EXPECT_TRUE(shownInPopup->_spawnCdFx->gameObject().activeSelf());
    Popup().OnClose();
    game->Wait(0.5);

    TapStrip(0);  // back to the first empty cell, (0, 0)
    auto* back = game->Item(0, 0);
    ASSERT_TRUE(back && back->IsCd());
    game->Wait(55);
    EXPECT_FALSE(back->IsCd());
    EXPECT_EQ(back->SpawnCountLeft(), 6);
}

TEST_F(Bag, ThePopupShowsEverySlotAndSellsTheNextOneForGold) {
    DropOnStrip(2, 0);
    OpenPopup();
    ASSERT_EQ(Popup()._cells.size(), 6u);  // five slots and the buy slot
    EXPECT_TRUE(Popup().Cell(0)->_item);
    EXPECT_TRUE(Popup().Cell(0)->_btnInfo->activeSelf());
    EXPECT_FALSE(Popup().Cell(1)->_item);
    EXPECT_TRUE(Popup().Cell(5)->_isBuy);
    EXPECT_EQ(Popup().Cell(5)->_textCost->text, "50");  // the sixth entry of the bag table
    game->driver().Screenshot(std::filesystem::path(MR_BINARY_DIR) / "screens" / "bag_popup.png");

    ASSERT_EQ(DB::player().gold, 100);
    ASSERT_TRUE(TapSlot(5));
    EXPECT_EQ(DB::player().gold, 50);
    EXPECT_EQ(DB::inventoryDbo().capacity, 6);
    EXPECT_EQ((*DB::Settings().Find("inventoryDbo"))["capacity"], 6);
    ASSERT_EQ(Popup()._cells.size(), 7u);
    EXPECT_EQ(Popup().Cell(6)->_textCost->text, "100");

    ASSERT_TRUE(TapSlot(6));  // 50 gold left: not enough
    EXPECT_TRUE(game->driver().ShowsText("金币不足！"));
    EXPECT_EQ(DB::player().gold, 50);
    EXPECT_EQ(DB::inventoryDbo().capacity, 6);

    // Every slot of the table owned: no buy slot.
    DB::inventoryDbo().capacity = GameContext::Instance()->bagConfig->MaxCapacity();
    Popup().Init();
    EXPECT_EQ(Popup()._cells.size(), static_cast<std::size_t>(DB::inventoryDbo().capacity));
    EXPECT_FALSE(Popup().Cell(Popup()._cells.size() - 1)->_isBuy);
}

TEST_F(Bag, AFullStripOffersTheNextSlotForGold) {
    constexpr const char* Plus = "UI Root/Board/InventoryItemList/List/BuySlot";
    auto plusShown = [&] {
        engine::GameObject* o = game->driver().FindObject(Plus);
        return o && o->activeInHierarchy();
    };
    const int cells[][2] = {{2, 0}, {3, 0}, {1, 1}, {3, 1}, {4, 1}};
    for (const auto& c : cells) {
        EXPECT_FALSE(plusShown());  // a free slot is left
        DropOnStrip(c[0], c[1]);
    }
    ASSERT_EQ(DB::inventoryDbo().itemConfigs.size(), 5u);
    ASSERT_TRUE(plusShown());
    EXPECT_EQ(Strip()._buyCost->text, "50");
    // The "+" stands right of the last item, inside the strip.
    const engine::RectF list = engine::Engine::Current().Service<engine::UiSystem>().CanvasRectOf(
        *game->driver().FindObject("UI Root/Board/InventoryItemList/List"));
    const engine::Vec2 plus = Centre(*game->driver().FindObject(Plus));
    EXPECT_GT(plus.x, StripCell(4).x);
    EXPECT_LT(plus.x, list.right());
    game->driver().Screenshot(std::filesystem::path(MR_BINARY_DIR) / "screens" /
                              "bag_strip_full.png");

    ASSERT_EQ(DB::player().gold, 100);
    ASSERT_TRUE(game->driver().TapObject(Plus));
    game->Wait(0.3);
    EXPECT_EQ(DB::player().gold, 50);
    EXPECT_EQ(DB::inventoryDbo().capacity, 6);
    EXPECT_FALSE(plusShown());  // a slot is free again
    DropOnStrip(2, 2);
    ASSERT_TRUE(plusShown());
    EXPECT_EQ(Strip()._buyCost->text, "100");
    ASSERT_TRUE(game->driver().TapObject(Plus));  // 50 gold: not enough
    game->Wait(0.3);
    EXPECT_TRUE(game->driver().ShowsText("金币不足！"));
    EXPECT_EQ(DB::player().gold, 50);
    EXPECT_EQ(DB::inventoryDbo().capacity, 6);
    EXPECT_TRUE(plusShown());
}

TEST_F(Bag, ThePopupSendsAnItemBackToTheBoardAndTheStripFollows) {
    DropOnStrip(2, 0);
    DropOnStrip(0, 2);
    OpenPopup();
    ASSERT_TRUE(TapSlot(1));
    EXPECT_EQ(game->Cell(1, 0), "EnergyBox:1");
    EXPECT_EQ(Stored(), "Flower:1");
    EXPECT_EQ(Shown(), "Flower:1");
    EXPECT_TRUE(Popup().Cell(0)->_item);
    EXPECT_FALSE(Popup().Cell(1)->_item);

    // The info button opens the detail panel for the slot's item.
    ASSERT_TRUE(TapSlot(0, "BtnInfo"));
    auto* detail = static_cast<GameItemDetail*>(
        Game::Logics::Global::Context::Of<Game::Logics::Gameplay::ItemDetailPanel>().Get());
    EXPECT_TRUE(detail->shown());
    EXPECT_EQ(detail->config(), game->Item(3, 0)->Config());
    EXPECT_EQ(detail->level(), 1);
    detail->OnClose();
    game->Wait(0.5);

    FillBoard();
    ASSERT_TRUE(TapSlot(0));
    EXPECT_TRUE(game->driver().ShowsText("没有多余的空格！"));
    EXPECT_EQ(Stored(), "Flower:1");
    EXPECT_TRUE(Popup().Cell(0)->_item);
}

TEST_F(Bag, AStoredRecordOfAnUnknownChainLeavesItsSlotEmptyAndIsKept) {
    GameUpgradeableItemDbo bad;
    bad.typeOrId = "not-a-chain";
    DB::inventoryDbo().Add(bad);
    Strip().InitItems();
    OpenPopup();
    EXPECT_TRUE(game->driver().Logged("未找到对应物件not-a-chain"));
    EXPECT_FALSE(Popup().Cell(0)->_item);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(DB::inventoryDbo().itemConfigs.size(), 1u);
}

TEST_F(Bag, QuestsTakeItemsFromTheBoardFirstThenFromTheBag) {
    DropOnStrip(2, 0);
    auto* flower = game->Item(3, 0);
    ASSERT_EQ(game->board().GetItemCount(flower), 2);
    GameUpgradeableItemDbo kind = flower->BuildDbo();
    game->board().RemoveItem(flower, 2);
    game->Wait(0.1);
    EXPECT_EQ(game->Cell(3, 0), "-");
    EXPECT_EQ(Stored(), "");
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(Strip()._imgEmpty->activeSelf());
    EXPECT_EQ((*DB::Settings().Find("inventoryDbo"))["itemConfigs"].size(), 0u);
    (void)kind;
}

}  // namespace

namespace {

TEST(BagFromTheHall, TheHallsBagButtonOpensThePopupAndCloseOrEscShutsIt) {
    testsupport::TempFolder saves;
    BoardGame game(saves.path(), {}, BoardGame::View::Hall);
    auto& d = game.driver();
    GameInventory& popup = *GameInventory::Find();
    EXPECT_FALSE(popup.gameObject().activeSelf());
    ASSERT_TRUE(d.TapObject("UI Root/Hall/HallButtons/BtnInventory"));
    game.Wait(0.4);
    EXPECT_TRUE(popup.shown());
    EXPECT_TRUE(d.ShowsText("已使用 0/5 格"));
    d.Screenshot(std::filesystem::path(MR_BINARY_DIR) / "screens" / "bag_popup_hall.png");
    ASSERT_TRUE(d.TapObject("Popup Root/GameInventory/Panel/BtnClose"));
    game.Wait(0.5);
    EXPECT_FALSE(popup.gameObject().activeSelf());

    ASSERT_TRUE(d.TapObject("UI Root/Hall/HallButtons/BtnInventory"));
    game.Wait(0.4);
    d.engine().Service<engine::Input>().PushEscape();
    game.Wait(0.5);
    EXPECT_FALSE(popup.gameObject().activeSelf());
}

}  // namespace
