// The shop's configuration (assets/config/GameShopConfig.json): the categories in display
// order, each with its refresh rule and the goods lines a draw picks from. Loaded and checked
// with the catalogue, whose templates and currencies the lines point at.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Logics::Gameplay {

struct GameProp;
struct ItemTemplate;

enum class GameShopCategory : int {
    DailyDeals = 0,
    FlashSale = 1,
    EnergyBuy = 2,
    DiamondBuy = 3,
    GoldBuy = 4,
    AdFreeGold = 5,
    AdFreeDiamond = 6,
    Spawners = 7  // a second spawner of each chain the player has discovered
};
inline const std::initializer_list<std::string_view> GameShopCategoryNames = {
    "DailyDeals", "FlashSale",  "EnergyBuy",     "DiamondBuy",
    "GoldBuy",    "AdFreeGold", "AdFreeDiamond", "Spawners"};
// The names of a stored category, for the save records' messages.
inline std::initializer_list<std::string_view> EnumNames(GameShopCategory) {
    return GameShopCategoryNames;
}

// When a category's draw is renewed. A Never category offers every line, in configuration
// order, and its stocks are never restored, so a PerDouble price keeps growing.
enum class GameShopRefreshType : int { EveryDay = 0, Interval = 1, Never = 2 };
inline const std::initializer_list<std::string_view> GameShopRefreshTypeNames = {
    "EveryDay", "Interval", "Never"};

// How a line's price moves as its units sell.
enum class ShopPriceChangeType : int { Fixed = 0, PerDouble = 1 };
inline const std::initializer_list<std::string_view> ShopPriceChangeTypeNames = {"Fixed",
                                                                                 "PerDouble"};

// What a line is paid with.
enum class ShopBuyWay : int { Gold = 0, Diamond = 1, Ad = 2 };
inline const std::initializer_list<std::string_view> ShopBuyWayNames = {"Gold", "Diamond", "Ad"};

// What a line sells.
enum class ShopGoodsType : int { MergeItem = 0, Prop = 1 };
inline const std::initializer_list<std::string_view> ShopGoodsTypeNames = {"MergeItem", "Prop"};

// One goods line.
struct GameShopGoodsConfig {
    std::string id;  // unique over the whole shop: the key of its stock entry and of the draw
    ShopPriceChangeType priceChangeType = ShopPriceChangeType::Fixed;
    int price = 0;  // base price; 0 is free
    int stock = 0;  // units per draw
    ShopBuyWay buyWay = ShopBuyWay::Gold;
    ShopGoodsType goodsType = ShopGoodsType::MergeItem;
    int byAdBuyCount = 0;                // the first this-many units of a draw sell for an ad
    const ItemTemplate* item = nullptr;  // the item of a MergeItem line
    int level = 1;                       // the level of the item sold
    const GameProp* prop = nullptr;      // the currency of a Prop line
    int propNum = 0;                     // amount of the currency per unit
};

// One category.
struct GameShopCategoryConfig {
    GameShopCategory category = GameShopCategory::DailyDeals;
    GameShopRefreshType refreshType = GameShopRefreshType::EveryDay;
    std::string title;    // header text, shown as stored
    int refreshTime = 0;  // minutes: between Interval draws; until a claimed free-ad offer returns
    int refreshNum = 0;   // lines per draw
    bool manualRefresh = false;    // offers a hand refresh
    int refreshCost = 1;           // diamonds per hand refresh
    bool isDeDuplication = false;  // a draw never holds two lines of one chain or currency
    std::vector<GameShopGoodsConfig> goodsList;

    // True when goodsList is shorter than refreshNum: the configuration is invalid then.
    bool CheckRefreshNumValidate() const { return static_cast<int>(goodsList.size()) < refreshNum; }
    // The line with `id`, or null.
    const GameShopGoodsConfig* FindGoods(std::string_view id) const {
        for (const auto& g : goodsList)
            if (g.id == id) return &g;
        return nullptr;
    }
    // The two free-ad categories, whose first two lines are the plain and the larger offer.
    // The card offers a line only once the player has discovered its item's chain.
    bool OffersDiscoveredOnly() const { return category == GameShopCategory::Spawners; }
    bool IsFreeAd() const {
        return category == GameShopCategory::AdFreeGold ||
               category == GameShopCategory::AdFreeDiamond;
    }
};

struct GameShopConfig {
    std::vector<GameShopCategoryConfig> gameShopCategories;  // display order

    // The configuration of `category`, or null.
    const GameShopCategoryConfig* Find(GameShopCategory category) const {
        for (const auto& c : gameShopCategories)
            if (c.category == category) return &c;
        return nullptr;
    }
};

}  // namespace Game::Logics::Gameplay
