// The shipped shop configures every category with a sensible mix of lines, and the content
// check refuses a shop a draw or an offer could not work with.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "config/GameCatalogue.h"
#include "config/GameUpgradeableConfig.h"
#include "config/ItemTemplate.h"
#include "engine/Assets.h"
#include "support/TempFolder.h"

using namespace Game::Logics::Gameplay;
using engine::Json;

namespace {

// Built from the source folder fixed at compile time, so the tests find the assets whatever folder
// they run from.
const std::filesystem::path RealAssets = std::filesystem::path(MR_SOURCE_DIR) / "assets";

TEST(ShopContent, EveryCategoryBuyWayPriceRuleAndRefreshKindIsUsed) {
    engine::Assets::SetRoot(RealAssets);
    auto catalogue = GameCatalogue::Load();
    // Refers into the loaded catalogue, so `catalogue` has to stay in scope as long as `shop` is
    // read.
    const GameShopConfig& shop = catalogue->shopConfig;
    // Each set collects the distinct values met, so its size at the end tells how many kinds the
    // shop really uses, however many lines share one.
    std::set<int> categories, ways, changes, goodsTypes, refreshTypes;
    bool manual = false, dedup = false, adFirst = false, free = false;
    for (const auto& c : shop.gameShopCategories) {
        categories.insert(static_cast<int>(c.category));
        refreshTypes.insert(static_cast<int>(c.refreshType));
        manual |= c.manualRefresh;
        dedup |= c.isDeDuplication;
        // Mind the sense: a true result fails here, although the name reads like a passed check.
        EXPECT_FALSE(c.CheckRefreshNumValidate()) << c.title;
        for (const auto& g : c.goodsList) {
            ways.insert(static_cast<int>(g.buyWay));
            changes.insert(static_cast<int>(g.priceChangeType));
            goodsTypes.insert(static_cast<int>(g.goodsType));
            adFirst |= g.byAdBuyCount > 0;
            // A zero price alone is not enough: a line paid for with an ad can cost 0 as well, so
            // ad lines are left out.
            free |= g.price == 0 && g.buyWay != ShopBuyWay::Ad;
            if (g.goodsType == ShopGoodsType::MergeItem) {
                // ASSERT rather than EXPECT, because the next check follows both pointers.
                ASSERT_TRUE(g.item && g.item->Config);
                // Sensible levels: never the top of a chain, which no longer merges.
                EXPECT_LT(g.level, g.item->Config->openLevel) << g.id;
            }
        }
    }
    // These are exact counts, not minimums: a kind dropped from the shop's content fails, and so
    // does a newly used one until its count is raised here.
    EXPECT_EQ(categories.size(), 8u);
    EXPECT_EQ(ways.size(), 3u);
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_EQ(goodsTypes.size(), 2u);
    EXPECT_EQ(refreshTypes.size(), 3u);
    EXPECT_TRUE(manual && dedup && adFirst && free);
}

// Each case makes one edit to a good shop and names the complaint it must cause. The indexes and
// numbers in the texts follow the shipped file, so reordering categories or resizing a goods list
// there means updating them here. For example, category 3 has 3 lines, so a draw of 4 is one too
// many.
TEST(ShopContent, ABrokenShopIsRefusedWithFileAndPath) {
    struct Case {
        const char* name;
        std::function<void(Json&)> damage;
        std::string expected;
    };
    const std::string file = "assets/config/GameShopConfig.json: /gameShopCategories/";
    const Case cases[] = {
        {"a draw larger than its lines",
         [](Json& j) { j["gameShopCategories"][3]["refreshNum"] = 4; },
         file + "3/refreshNum: expected at most the 3 lines of goodsList"},
        {"an unknown item",
         [](Json& j) { j["gameShopCategories"][0]["goodsList"][0]["item"] = "Teapot"; },
         file + "0/goodsList/0/item: expected the name of a template listed in allItems"},
        {"a level above its chain",
         [](Json& j) { j["gameShopCategories"][0]["goodsList"][0]["level"] = 11; },
         file + "0/goodsList/0/level: expected a level of Flower's chain, 1 to 10"},
        {"a line id used twice",
         [](Json& j) {
             // The copied id comes from another category, so a check within one goods list would
             // miss it. The complaint points at the second use, in category 1.
             j["gameShopCategories"][1]["goodsList"][1]["id"] =
                 j["gameShopCategories"][0]["goodsList"][0]["id"];
         },
         file + "1/goodsList/1/id: expected a line id used once in the whole shop"},
        {"a category twice", [](Json& j) { j["gameShopCategories"][1]["category"] = 1; },
         file + "1/category: expected a category configured once"},
        {"an unknown currency",
         [](Json& j) { j["gameShopCategories"][3]["goodsList"][0]["prop"] = "Stars"; },
         file + "3/goodsList/0/prop: expected the id of a currency"},
        {"a free offer that never returns",
         [](Json& j) { j["gameShopCategories"][6]["refreshNum"] = 1; },
         file + "6/refreshNum: expected all 2 lines, so that the free offer returns"},
        {"a never-redrawn card that leaves lines out",
         [](Json& j) { j["gameShopCategories"][2]["refreshNum"] = 2; },
         file + "2/refreshNum: expected all 3 lines, since a Never category offers every line"},
        {"a currency on the spawner card",
         [](Json& j) {
             // The line is turned into a complete currency line, with the item fields gone and the
             // currency fields set, so that what is left to refuse is its place on this card.
             Json& line = j["gameShopCategories"][2]["goodsList"][0];
             line.erase("item");
             line.erase("level");
             line["goodsType"] = 1;
             line["prop"] = "Gold";
             line["propNum"] = 10;
         },
         file + "2/goodsList/0: expected an item line (goodsType 0) for the spawner card"},
    };
    testsupport::TempFolder dir;
    // The whole folder is copied because the catalogue is loaded from it in full; only the shop
    // file is rewritten below.
    std::filesystem::copy(RealAssets, dir.path(), std::filesystem::copy_options::recursive);
    const std::string at = "config/GameShopConfig.json";
    const std::string original = dir.Read(at);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Parsed afresh from the original text, so that one case's damage never carries into the
        // next.
        Json doc = Json::parse(original);
        c.damage(doc);
        dir.Write(at, doc.dump(2));
        engine::Assets::SetRoot(dir.path());
        std::vector<std::string> problems;
        // This form of Load collects the problems instead of throwing. They are joined because the
        // expected one may stand among others that the same damage causes.
        GameCatalogue::Load(problems);
        std::string all;
        for (const auto& p : problems)
            all += p + "\n";
        EXPECT_NE(all.find(c.expected), std::string::npos) << all;
        // The form without a list must refuse the same shop by throwing.
        EXPECT_THROW(GameCatalogue::Load(), engine::ContentError);
    }
    dir.Write(at, original);
    // The root goes back before `dir` leaves scope, so later tests do not read from the copy.
    engine::Assets::SetRoot(RealAssets);
}

}  // namespace
