// What buying from the shop does to the player: the currency check (with its tip), the payment,
// the delivery (items to the item queue, currencies to the player record, both through
// GameBagDbo.AddProp), the stock and, for the free-ad offers, the reward and the claim.
//
//   if (GameShopPurchase::Buy(line)) tip("购买成功！");   // the buy button or the ad's end
#pragma once

#include <cstdint>
#include <string>

#include "config/GameShopConfig.h"

namespace engine {
class Text;
}

namespace Game::Logics::Shop {

using Gameplay::GameShopCategoryConfig;
using Gameplay::GameShopGoodsConfig;
using Gameplay::ShopBuyWay;

class GameShopPurchase {
  public:
    // Whether the player can pay `price` the way `buyWay` says; tells the player why not
    // ("钻石不足", "当前无网络，请连接网络！", "金币不足"). An ad always passes.
    static bool CanBuy(ShopBuyWay buyWay, int price);
    // One unit of `line` (the buy button, or the end of the ad for an ad way): nothing when
    // sold out or unpaid; otherwise pays, delivers, lowers the stock and saves. True when
    // bought.
    static bool Buy(const GameShopGoodsConfig& line);
    // A free-ad offer's chosen line: its gold or diamonds to the player (saved), and the tip
    // "恭喜获得{0}{1}".
    static void PayFreeOffer(const GameShopGoodsConfig& chosen);
    // The free-ad offer of `category` is taken at `now`: its first line's stock goes to 0 and
    // its return clock starts. Saves.
    static void TakeFreeOffer(const GameShopCategoryConfig& category, std::int64_t now);
    // The term of the shop's table `key`, formatted.
    static std::string Term(std::string_view key);
    // A category's header: its term "shop.category.<Category>" in the current language, else
    // the configured title as stored.
    static std::string CategoryTitle(const Gameplay::GameShopCategoryConfig& config);
    static std::string CategoryTitleKey(const Gameplay::GameShopCategoryConfig& config);
    // `text` shows the category's header, following the language when it has a term.
    static void ShowCategoryTitle(engine::Text& text,
                                  const Gameplay::GameShopCategoryConfig& config);
    // Shows `text` in the toast.
    static void Tip(const std::string& text);
};

}  // namespace Game::Logics::Shop
