/*
 * Fills one slot of the bag popup and answers its taps. Init picks the look from the slot's data
 * and keeps a copy of the stored record; OnClick then branches on the same buy flag. A put-back
 * takes the item out of the slot, flies it towards the strip and asks the board for a place only
 * on landing. The bag record goes after the board has accepted the item, so a refused landing
 * leaves the bag as it was.
 */
#include "gameplay/bag/GameInventoryCell.h"

#include <string>

#include "database/DB.h"
#include "database/SaveScope.h"
#include "database/bag/GameInventoryDbo.h"
#include "engine/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/bag/BagLook.h"
#include "gameplay/bag/BagSlotPurchase.h"
#include "gameplay/bag/GameInventory.h"
#include "gameplay/bag/StoredItem.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/ItemDetailPanel.h"
#include "global/CommonTip.h"
#include "global/Context.h"
#include "kit/Log.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"

namespace Game::Logics::Gameplay {
namespace {

using Database::DB;

void Tip(const char* key) {
    if (Global::CommonTip* tip = Global::Context::tip().Get())
        tip->Show(engine::Localization::Get().Text(key));
}

GameBoard* Board() {
    return Global::Context::Of<GameBoard>().Get();
}

}  // namespace

void GameInventoryCell::Init(const GameInventoryCellData& data) {
    _isBuy = data.isBuy;
    if (engine::Image* bg = _imgBg.Get())
        bg->SetSprite(Global::Context::uiAtlas().GetSprite(data.isBuy ? BagLook::LockedSprite
                                                                      : BagLook::SlotSprite));
    if (engine::GameObject* buy = _buyInfo.Get()) buy->SetActive(data.isBuy);
    if (engine::GameObject* info = _btnInfo.Get()) info->SetActive(false);
    if (data.isBuy) {
        if (engine::Text* cost = _textCost.Get()) cost->text = std::to_string(GetCost());
        return;
    }
    // An owned slot with no record ends here: slot background, price group and info button both
    // off.
    if (!data.itemDbo) return;
    const GameUpgradeableItemDbo& dbo = *data.itemDbo;
    _stored = dbo;
    engine::GameObject* place = _place.Get();
    GameBlockUpgradeableItem* item =
        CloneStoredItem(dbo, place ? *place : gameObject(), BagLook::SlotItemScale);
    // A record with no template leaves `_item` unset, and OnPutBack and OnOpenItemInfo do nothing
    // without an item.
    if (!item) {
        ZRKit::Log::Error(std::string(NoTemplateLog) + dbo.typeOrId);
        return;
    }
    _item = item;
    if (engine::GameObject* info = _btnInfo.Get()) {
        info->SetActive(true);
        info->SetAsLastSibling();
    }
}

int GameInventoryCell::GetCost() const {
    return BagSlotPurchase::NextCost();
}

void GameInventoryCell::OnClick() {
    if (_isBuy)
        OnBuy();
    else
        OnPutBack();
}

void GameInventoryCell::OnBuy() {
    BagSlotPurchase::BuyNext();
}

void GameInventoryCell::OnPutBack() {
    GameBlockUpgradeableItem* item = _item.Get();
    GameBoard* board = Board();
    if (!item || !board) return;
    if (board->IsFull()) {
        Tip(BoardFullTip);
        return;
    }
    // The item leaves the slot at once, so a second tap cannot send it twice.
    _item.Reset();
    if (engine::GameObject* info = _btnInfo.Get()) info->SetActive(false);
    engine::GameObject* popup = Global::Context::inventory().Get();
    engine::GameObject& o = item->gameObject();
    // The world position is read before the parent changes and written back after it, so the item
    // does not jump when it joins the popup.
    engine::Vec3 from = o.WorldPosition();
    if (popup) o.SetParent(popup);
    o.SetWorldPosition(from);
    o.SetAsLastSibling();
    // With no strip the target is the item's own position; the landing code still runs after
    // FlySeconds.
    engine::Vec3 to = from;
    if (InventoryStrip* strip = Global::Context::Of<InventoryStrip>().Get())
        to = strip->gameObject().WorldPosition();
    engine::Ref<GameBlockUpgradeableItem> flying(item);
    engine::Ref<GameBoard> target(board);
    // The callback holds Refs and its own copy of the record instead of `this`, because the popup
    // may rebuild its slots during the flight.
    engine::tween::Move(o, to, FlySeconds).OnComplete([flying, target, stored = _stored] {
        GameBlockUpgradeableItem* it = flying.Get();
        GameBoard* b = target.Get();
        if (!it) return;
        Database::SaveScope together;  // onto the board and out of the bag in one write
        it->IsCheckTapTip = true;
        // Another put-back may have filled the board on the way: the item stays in the bag.
        if (!b || !b->InventoryToBoard(it)) {
            engine::Destroy(it->gameObject());
            Tip(BoardFullTip);
            // Sent without an item, so the strip keeps its cell, while the popup rebuilds and
            // shows the record that is still in the bag.
            ZRKit::EventManager::Notify(ZRKit::GameEvent::GameplayInventoryRefresh);
            return;
        }
        it->CheckTapHint();
        DB::inventoryDbo().RemoveStored(stored);  // the tapped slot's record, not an equal item's
        DB::inventoryDbo().Save();
        // The cast matters: the strip reads the parameter with any_cast<GameBlockItem*>, which
        // matches the exact type only and would give null for a GameBlockUpgradeableItem*.
        ZRKit::EventManager::Notify(ZRKit::GameEvent::GameplayInventoryRefresh,
                                    static_cast<GameBlockItem*>(it));
    });
}

void GameInventoryCell::OnOpenItemInfo() {
    GameBlockUpgradeableItem* item = _item.Get();
    ItemDetailPanel* panel = Global::Context::Of<ItemDetailPanel>().Get();
    if (item && item->Config() && panel) panel->Show(item->Level(), *item->Config());
}

}  // namespace Game::Logics::Gameplay
