// A shop line bought with a rewarded ad: what the watched ad pays. The ad runs for seconds,
// during which the line's card may redraw (a flash sale's clock runs out) and its button go
// away, so the payment holds only the line, not the cell that asked.
//
//   ad.rewardIfGone = [line] { GameShopAdPurchase::PayWatchedAd(*line); };
#pragma once

#include "config/GameShopConfig.h"

namespace Game::Logics::Shop {

class GameShopAdPurchase {
  public:
    // One unit of `line` for the ad just watched for it, while the shop still offers the line
    // for an ad: delivered, the stock lowered, "购买成功！" and Event_BuyGoodsInShop_Ad. When
    // the draw has changed, the line sold out or sells for gold or diamonds now, nothing is
    // charged or delivered and the player is told the offer ended. True when bought. Every
    // cell that shows the line shows it anew.
    static bool PayWatchedAd(const Gameplay::GameShopGoodsConfig& line);
    // Whether the shop's current draw holds `line` (true without a shop configuration).
    static bool IsOffered(const Gameplay::GameShopGoodsConfig& line);
};

}  // namespace Game::Logics::Shop
