// The bag strip under the board: one cell per stored item, in the order they were stored, and
// a hint while the bag is empty. A board item released over the strip is stored here (the
// board calls Add through InventoryStrip). A tap on a strip item sends it to the first empty
// board cell with the jump flight; dragging it up by more than GameBoard::DragThreshold lifts
// it out of the strip, and releasing it over an empty board cell drops it there; a sideways
// drag never lifts it. The bag record (DB::inventoryDbo()) holds the items; `_items` always
// holds exactly the items of the strip's cells.
//
//   strip.Add(item);          // stores a board item (record saved, cell added)
//   strip.PutItem(item);      // sends a strip item to the first empty board cell
#pragma once

#include <string>
#include <vector>

#include "database/board/GameUpgradeableItemDbo.h"
#include "engine/Ref.h"
#include "engine/Vec.h"
#include "gameplay/board/InventoryStrip.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Game::Logics::Gameplay {

class GameBlockItem;
class GameBlockUpgradeableItem;
class GameBoard;
class GameItemQueueCell;
class GameUpgradeableConfig;

class GameInventoryItemList : public InventoryStrip {
  public:
    // Shown when a tap finds no empty board cell.
    static constexpr const char* NoEmptyCellTip = "bag.tip.noEmptyCell";
    static constexpr float ReturnSeconds = 0.1f;  // a strip item flies back into its cell

    engine::Ref<engine::GameObject> _itemList;  // the container of the strip cells
    engine::Ref<engine::GameObject> _imgEmpty;  // shown while the bag holds no item
    engine::Ref<engine::GameObject> _buySlot;   // the "+" after the last cell while the bag is full
    engine::Ref<engine::Text> _buyCost;         // its price
    std::vector<engine::Ref<GameBlockUpgradeableItem>> _items;  // in cell order
    engine::Ref<GameBoard> _board;

    // ---- an item being dragged out of the strip ----
    engine::Ref<GameBlockUpgradeableItem> _dragItem;
    engine::Ref<GameItemQueueCell> _dragItemOldParent;
    engine::Vec2 _dragStartPos;  // canvas point where the press began

    // Builds the strip under the board (as a child of the board's object); the wiring makes it
    // the board's InventoryStrip port.
    static GameInventoryItemList& Build(engine::GameObject& boardObject, GameBoard& board);
    // One strip cell (empty) under `list`, its finger handed to `owner`.
    static GameItemQueueCell& BuildCell(engine::GameObject& list, GameInventoryItemList& owner);

    bool InBox(engine::Vec2 canvasPoint) override;
    void Add(const GameBlockItem& item) override;
    // Appends `dbo` to the bag record, saves it and adds its cell.
    void Add(GameUpgradeableItemDbo dbo);
    // A fresh item of `conf` at `level` (a shop purchase).
    void Add(const GameUpgradeableConfig& conf, int level);
    // Removes the first stored record of chain `id` at `level`, saves, updates the hint.
    void Remove(const std::string& id, int level);
    void Remove(const GameBlockItem& item);
    // Removes the record of the strip's cell at `i` (the very one it shows), saves, updates the
    // hint.
    void RemoveRecordOf(std::size_t i);
    void InitItems() override;
    void UpdateUI() { InitItems(); }
    // Sends a strip item to the first empty board cell with the jump flight; false when the
    // board has no empty cell.
    bool PutItem(GameBlockUpgradeableItem& item);
    // The "+" slot: buys the next bag slot for gold (BagSlotPurchase).
    void OnBuySlot();
    // The strip cell `i` (0 = left), or null.
    GameItemQueueCell* Cell(std::size_t i) const;

    // ---- the finger on a cell (called by GameItemQueueCell) ----
    void BeginDrag(GameItemQueueCell& cell, engine::Vec2 canvasPoint);
    void DragTo(engine::Vec2 canvasPoint);
    void EndDrag(engine::Vec2 canvasPoint);

    // Listens to GameplayInventoryRefresh (an item left the bag through the popup), and to the
    // quest openings, hand-ins and level changes that move the cells' quest marks.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void AddItem(const GameUpgradeableItemDbo& dbo);
    void RemoveCell(std::size_t i);
    // The empty hint while nothing is stored; the "+" while every slot is taken and another
    // is for sale.
    void UpdateEmpty();
    void Arrange();
    void ReturnToCell(GameBlockUpgradeableItem& item, GameItemQueueCell& cell);

    std::vector<engine::Ref<GameItemQueueCell>> _cells;  // in the order of `_items`
    int _reportId = 0;
};

}  // namespace Game::Logics::Gameplay
