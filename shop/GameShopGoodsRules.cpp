/*
 * Works out a line's selling state from its configuration and the recorded units left. The number
 * sold isn't read from the record: it is the configured stock minus the units left, and price and
 * buy way follow from it.
 */
#include "shop/GameShopGoodsRules.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Game::Logics::Shop {

using Gameplay::ShopPriceChangeType;

int GameShopGoodsRules::Stock(const Gameplay::GameShopDbo& dbo, const GameShopGoodsConfig& line) {
    int stock = 0;
    return dbo.TryGetStock(line.id, stock) ? stock : line.stock;
}

int GameShopGoodsRules::Price(const GameShopGoodsConfig& line, int sold) {
    if (line.priceChangeType == ShopPriceChangeType::Fixed || line.price <= 0) return line.price;
    // A stored stock above the configured one would make `sold` negative: no discount then.
    const int shift = std::max(sold, 0) % 32;
    // Widened to 64 bits before shifting, so the result can be compared with the int limit. A
    // price of 50 after 3 sales gives 50 << 3 = 400.
    const std::int64_t price = static_cast<std::int64_t>(line.price) << shift;
    return static_cast<int>(std::min<std::int64_t>(price, std::numeric_limits<int>::max()));
}

// With a byAdBuyCount of 2, units sold at 0 and 1 go for an ad, and from 2 on the line's own way
// applies.
ShopBuyWay GameShopGoodsRules::BuyWay(const GameShopGoodsConfig& line, int sold) {
    if (line.buyWay == ShopBuyWay::Ad || sold < line.byAdBuyCount) return ShopBuyWay::Ad;
    return line.buyWay;
}

GoodsState GameShopGoodsRules::Of(const Gameplay::GameShopDbo& dbo,
                                  const GameShopGoodsConfig& line) {
    GoodsState s;
    s.stock = Stock(dbo, line);
    s.sold = line.stock - s.stock;
    s.price = Price(line, s.sold);
    s.buyWay = BuyWay(line, s.sold);
    s.free = line.price <= 0;
    s.soldOut = s.stock <= 0;
    return s;
}

}  // namespace Game::Logics::Shop
