// One goods line in a category card: the item (with its info button) or the currency with its
// amount, the units left or "已售罄", and the buy control of the line's current buy way: a
// gold or diamond button with the price ("免费" for a free line), or an ad button on the ad
// background. A purchase goes through GameShopPurchase and redisplays the line.
//
//   GameShopGoodsCell& cell = BuildGoodsCell(container, line);   // built and initialised
#pragma once

#include <array>

#include "config/GameShopConfig.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "global/CommonAdButton.h"
#include "global/CommonCurrencyButton.h"
#include "kit/ZRBehavior.h"
#include "shop/GameShopGoodsRules.h"

namespace Game::Logics::Gameplay {
class GameBlockUpgradeableItem;
}

namespace Game::Logics::Shop {

// A cell background: a vertical gradient and its rim.
struct GoodsBackground {
    engine::Color top, bottom, rim;
};

class GameShopGoodsCell : public ZRKit::ZRBehavior {
  public:
    engine::Ref<engine::Text> _textPrice;
    engine::Ref<Global::CommonCurrencyButton> _btnBuy;
    engine::Ref<Global::CommonAdButton> _btnAd;
    engine::Ref<engine::GameObject> _mergeItemInfo;  // "Icon_Place", "Text_Remain", "BtnInfo"
    engine::Ref<engine::GameObject> _propInof;       // "Icon_Place", "Text_Num", "Text_Remain"
    std::array<GoodsBackground, 2> _bgSprites;       // 0 the normal background, 1 the ad one
    engine::Ref<engine::Image> _imgBg;
    const GameShopGoodsConfig* _goodsConfig = nullptr;
    int _price = 0;
    engine::Ref<Gameplay::GameBlockUpgradeableItem> _item;

    // Shows `goodsConfig` as it stands in the shop record.
    void Init(const GameShopGoodsConfig& goodsConfig);
    int GetStock() const;
    ShopBuyWay GetBuyWay() const;
    bool IsFree() const;
    // The currency check of the current buy way (with its tip).
    bool CanBuy() const;
    // The buy button: one unit, then "购买成功！".
    void OnBuy();
    // The ad of an ad way was watched: one unit if the line is still offered for an ad
    // (GameShopAdPurchase), then the line shown anew.
    void OnAdWatched();
    // The item's info button: the item detail panel for the line's chain and level.
    void OnShowItemDetail();
    void InitMergeItem(int stock);
    void InitProp(int stock);

  private:
    // The stock left ("3 left", or sold out) in its colour, following the language.
    static void ShowRemain(engine::Text& text, int stock);
};

// A goods cell for `line` under `parent`, named after the line's id, initialised.
GameShopGoodsCell& BuildGoodsCell(engine::GameObject& parent, const GameShopGoodsConfig& line);

}  // namespace Game::Logics::Shop
