// One slot of the bag popup: a stored item (tap it to send it back to the board, its info
// button opens the item detail panel), an empty owned slot, or the buy slot that sells the
// next slot for gold at the bag table's price.
#pragma once

#include <optional>

#include "database/board/GameUpgradeableItemDbo.h"
#include "engine/Ref.h"
#include "kit/ZRBehavior.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Game::Logics::Gameplay {

class GameBlockUpgradeableItem;
class GameInventory;

// What a slot shows: a stored item, nothing, or the slot for sale.
struct GameInventoryCellData {
    std::optional<GameUpgradeableItemDbo> itemDbo;
    bool isBuy = false;
};

class GameInventoryCell : public ZRKit::ZRBehavior {
  public:
    static constexpr const char* NoTemplateLog = "未找到对应物件";
    static constexpr const char* BoardFullTip = "bag.tip.boardFull";
    static constexpr const char* NoGoldTip = "bag.tip.noGold";
    static constexpr float FlySeconds = 0.4f;  // a put-back item flies to the strip

    engine::Ref<engine::GameObject> _place;    // where the item sits
    engine::Ref<engine::GameObject> _buyInfo;  // the price group of the buy slot
    engine::Ref<engine::Text> _textCost;
    engine::Ref<engine::GameObject> _btnInfo;
    engine::Ref<engine::Image> _imgBg;
    engine::Ref<GameBlockUpgradeableItem> _item;
    engine::Ref<GameInventory> _popup;
    bool _isBuy = false;
    GameUpgradeableItemDbo _stored;  // the record the slot shows, as stored

    void Init(const GameInventoryCellData& data);
    // The gold price of the next slot: the bag table's entry at position `capacity`.
    int GetCost() const;
    // The slot's tap: buys the buy slot, sends a stored item back to the board.
    void OnClick();
    void OnBuy();
    void OnPutBack();
    void OnOpenItemInfo();
};

}  // namespace Game::Logics::Gameplay
