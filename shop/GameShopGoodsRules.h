// What a goods line costs and how it is paid right now, from its configuration and the units
// left in the shop record: the stock, the price (doubling with each unit sold for PerDouble
// lines), the buy way (the first byAdBuyCount units of a draw sell for an ad) and sold out.
//
//   GoodsState s = GameShopGoodsRules::Of(DB::shopDbo(), line);
//   if (!s.soldOut && s.buyWay == ShopBuyWay::Gold) label = std::to_string(s.price);
#pragma once

#include "config/GameShopConfig.h"
#include "database/shop/GameShopDbo.h"

namespace Game::Logics::Shop {

using Gameplay::GameShopGoodsConfig;
using Gameplay::ShopBuyWay;

struct GoodsState {
    int stock = 0;  // units left
    int sold = 0;   // units sold since the draw
    int price = 0;  // the price of the next unit
    ShopBuyWay buyWay = ShopBuyWay::Gold;
    bool free = false;     // the line's base price is 0 or less: no currency is checked
    bool soldOut = false;  // no unit left
};

class GameShopGoodsRules {
  public:
    // The units left: the record's entry, else the configured stock.
    static int Stock(const Gameplay::GameShopDbo& dbo, const GameShopGoodsConfig& line);
    // The price of the next unit after `sold` units: Fixed keeps `price`; PerDouble doubles it
    // per unit sold, stopping at the largest 32-bit price instead of wrapping round.
    static int Price(const GameShopGoodsConfig& line, int sold);
    // Ad while the line is an Ad line or fewer than byAdBuyCount units sold, else its buyWay.
    static ShopBuyWay BuyWay(const GameShopGoodsConfig& line, int sold);
    static GoodsState Of(const Gameplay::GameShopDbo& dbo, const GameShopGoodsConfig& line);
};

}  // namespace Game::Logics::Shop
