// One cell of the bag strip under the board: shows one stored item with its whole state (a
// cooling spawner shows its ring) and the quest mark when an open quest needs it. The finger
// on a cell is handed to the strip, which sends the item to the board (GameInventoryItemList).
#pragma once

#include "database/board/GameUpgradeableItemDbo.h"
#include "engine/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "kit/ZRBehavior.h"

namespace engine {
class GameObject;
}

namespace Game::Logics::Gameplay {

class GameBlockUpgradeableItem;
class GameInventoryItemList;

class GameItemQueueCell : public ZRKit::ZRBehavior,
                          public engine::IPointerDownHandler,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler,
                          public engine::IPointerUpHandler {
  public:
    engine::Ref<engine::GameObject> _status;  // the quest mark
    engine::Ref<GameBlockUpgradeableItem> _item;
    engine::Ref<engine::GameObject> _place;  // where the item sits
    engine::Ref<GameInventoryItemList> _list;
    bool CanDrag = true;  // false while the item flies back into the cell
    // The record the cell shows, as stored: the one the bag gives up when the item leaves.
    GameUpgradeableItemDbo stored;

    // Shows the record's item, in its saved state. False (logged) when the record names an
    // unknown chain or a level outside it: the cell stays empty.
    bool Init(const GameUpgradeableItemDbo& dbo);
    // The item leaves the cell under the finger: the quest mark hides.
    void Drag();
    // The item is back in the cell: it may be dragged again and the quest mark shows when an
    // open quest needs it.
    void PutBack();
    // Shows the quest mark when an open quest needs the item (hidden while it is dragged out).
    void ShowQuestMark();

    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnBeginDrag(const engine::PointerEvent&) override {}
    void OnDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent&) override {}
    void OnPointerUp(const engine::PointerEvent& e) override;
};

}  // namespace Game::Logics::Gameplay
