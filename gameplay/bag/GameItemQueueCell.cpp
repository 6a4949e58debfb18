/*
 * Shows one stored bag item and passes the finger's movement on to the strip that owns the cell.
 * Init clones the item from its record and ends in PutBack, the same resting state a cell returns
 * to after a drag. The strip's _dragItemOldParent tells which cell a drag came from, and both the
 * quest mark and the pointer handlers go by it.
 */
#include "gameplay/bag/GameItemQueueCell.h"

#include <string>

#include "database/bag/GameInventoryDbo.h"
#include "engine/GameObject.h"
#include "gameplay/bag/BagLook.h"
#include "gameplay/bag/GameInventoryItemList.h"
#include "gameplay/bag/StoredItem.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "kit/Log.h"

namespace Game::Logics::Gameplay {

bool GameItemQueueCell::Init(const GameUpgradeableItemDbo& dbo) {
    engine::GameObject* place = _place.Get();
    GameBlockUpgradeableItem* item =
        CloneStoredItem(dbo, place ? *place : gameObject(), BagLook::StripItemScale);
    // Returns before any member is set, so _item and stored change together or not at all.
    if (!item) {
        ZRKit::Log::Error(std::string(GameInventoryDbo::Key) + " holds \"" + dbo.typeOrId +
                          "\" level " + std::to_string(dbo.level) +
                          ", which is no item of the catalogue; it stays in the record and is "
                          "not shown");
        return false;
    }
    _item = item;
    stored = dbo;
    // Needs _item to be set already, because the quest mark is decided from it.
    PutBack();
    return true;
}

void GameItemQueueCell::Drag() {
    if (engine::GameObject* mark = _status.Get()) mark->SetActive(false);
}

void GameItemQueueCell::PutBack() {
    CanDrag = true;
    ShowQuestMark();
}

void GameItemQueueCell::ShowQuestMark() {
    GameBlockUpgradeableItem* item = _item.Get();
    GameInventoryItemList* list = _list.Get();
    // While the strip still names this cell as the drag's origin the mark stays hidden, even when
    // PutBack asks for it.
    bool dragged = list && list->_dragItemOldParent.Get() == this;
    if (engine::GameObject* mark = _status.Get()) {
        mark->SetActive(!dragged && item && item->CheckInQuest());
        mark->SetAsLastSibling();
    }
}

void GameItemQueueCell::OnPointerDown(const engine::PointerEvent& e) {
    // The drag starts on the press itself, without waiting for movement, which is why OnBeginDrag
    // is empty.
    if (GameInventoryItemList* list = _list.Get()) list->BeginDrag(*this, e.position);
}

void GameItemQueueCell::OnDrag(const engine::PointerEvent& e) {
    GameInventoryItemList* list = _list.Get();
    // Moves count only if the strip took up the press for this cell.
    if (list && list->_dragItemOldParent.Get() == this) list->DragTo(e.position);
}

void GameItemQueueCell::OnPointerUp(const engine::PointerEvent& e) {
    GameInventoryItemList* list = _list.Get();
    // Ending on release rather than in OnEndDrag also covers a press that never moved.
    if (list && list->_dragItemOldParent.Get() == this) list->EndDrag(e.position);
}

}  // namespace Game::Logics::Gameplay
