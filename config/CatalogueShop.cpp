// The shop's configuration: its categories and goods lines, with the rules a draw and a free-ad
// offer rely on (a draw has enough lines, line ids are unique, items exist at their level).
#include <set>

#include "config/CatalogueLoader.h"
#include "config/ContentReader.h"
#include "engine/Assets.h"

namespace Game::Logics::Gameplay {
namespace {

using engine::Assets;
using engine::JsonIn;

}  // namespace

// Reads one goods line, failing at the first broken rule. The failure passes to the caller's Try,
// so nothing half-read reaches a category.
GameShopGoodsConfig CatalogueLoader::ReadShopGoods(const JsonIn& node) {
    ContentReader r(node);
    GameShopGoodsConfig g;
    g.id = r.Text("id");
    // Read only to mark it as used: Finish rejects a member nobody asked for.
    r.Optional("goodsIcon");  // an editor aid
    g.priceChangeType = r.Enum<ShopPriceChangeType>("priceChangeType", ShopPriceChangeTypeNames);
    g.price = r.IntAtLeast("price", 0);
    g.stock = r.IntAtLeast("stock", 1);
    g.buyWay = r.Enum<ShopBuyWay>("buyWay", ShopBuyWayNames);
    g.goodsType = r.Enum<ShopGoodsType>("goodsType", ShopGoodsTypeNames);
    g.byAdBuyCount = r.IntAtLeast("byAdBuyCount", 0);
    // The entries are discarded; asking for the list keeps Finish from rejecting it.
    if (auto levels = r.Optional("_levelList")) levels->ForEach([](const JsonIn&) {});
    // Only the chosen branch's members are read, so an item line that also carries "prop" or
    // "propNum" fails in Finish as having unread members.
    if (g.goodsType == ShopGoodsType::MergeItem) {
        // Asks for a template with a chain, because the level check that follows needs one.
        g.item = TemplateRef(r["item"], true);
        g.level = r.Int("level");
        CheckLevelIn(r["level"], g.item, g.level);
    } else {
        JsonIn prop = r["prop"];
        // Looks in the catalogue being filled, so the props must be loaded before the shop.
        g.prop = _cat.FindProp(prop.AsString());
        if (!g.prop) prop.Fail("the id of a currency in assets/config/props/");
        g.propNum = r.IntAtLeast("propNum", 1);
    }
    r.Finish();
    return g;
}

// Nests three Try scopes, for file, category and line. A bad line is reported and left out while
// its siblings are still read; a failed category rule drops that whole category, and the next one
// is still read.
void CatalogueLoader::ReadShop() {
    Try([&] {
        ContentReader r(Assets::Read(GameCatalogue::ShopAddress));
        // Declared outside the category loop so that ids are compared across categories.
        std::set<std::string> ids;
        r["gameShopCategories"].ForEach([&](const JsonIn& node) {
            Try([&] {
                ContentReader c(node);
                GameShopCategoryConfig cat;
                cat.category = c.Enum<GameShopCategory>("category", GameShopCategoryNames);
                // Compares with the categories accepted so far. A repeat stops here, before its
                // lines are read and their ids taken.
                if (_cat.shopConfig.Find(cat.category))
                    c["category"].Fail("a category configured once");
                cat.refreshType =
                    c.Enum<GameShopRefreshType>("refreshType", GameShopRefreshTypeNames);
                cat.title = c.Text("title");
                // Zero passes here; the Interval and free-ad rules below raise the minimum to 1.
                cat.refreshTime = c.IntAtLeast("refreshTime", 0);
                cat.refreshNum = c.IntAtLeast("refreshNum", 1);
                cat.manualRefresh = c.Bool("manualRefresh");
                cat.refreshCost = c.IntAtLeast("refreshCost", 1);
                cat.isDeDuplication = c.Bool("isDeDuplication");
                JsonIn list = c["goodsList"];
                list.ForEach([&](const JsonIn& line) {
                    Try([&] {
                        GameShopGoodsConfig g = ReadShopGoods(line);
                        // The first line with an id keeps it; a later one is reported and not
                        // added.
                        if (!ids.insert(g.id).second)
                            line["id"].Fail("a line id used once in the whole shop");
                        cat.goodsList.push_back(std::move(g));
                    });
                });
                // True means failure here: a refreshNum of 8 over 6 accepted lines is refused.
                if (cat.CheckRefreshNumValidate())
                    c["refreshNum"].Fail("at most the " + std::to_string(cat.goodsList.size()) +
                                         " lines of goodsList");
                if (cat.refreshType == GameShopRefreshType::Interval && cat.refreshTime < 1)
                    c["refreshTime"].Fail("at least 1 minute for an Interval category");
                // Too large a draw has already failed above, so this catches a smaller one: 4 of 6
                // lines passes there and fails here.
                if (cat.refreshType == GameShopRefreshType::Never &&
                    cat.refreshNum != static_cast<int>(cat.goodsList.size()))
                    c["refreshNum"].Fail("all " + std::to_string(cat.goodsList.size()) +
                                         " lines, since a Never category offers every line");
                if (cat.OffersDiscoveredOnly())
                    for (std::size_t i = 0; i < cat.goodsList.size(); ++i)
                        if (cat.goodsList[i].goodsType != ShopGoodsType::MergeItem)
                            list.At(i).Fail("an item line (goodsType 0) for the spawner card");
                if (cat.IsFreeAd()) {
                    // Counts the lines as written, including those that failed to read, so a bad
                    // line isn't reported again as a missing one.
                    if (list.Size() < 2)
                        list.Fail("the plain and the larger free offer (two lines)");
                    for (std::size_t i = 0; i < 2 && i < cat.goodsList.size(); ++i)
                        if (cat.goodsList[i].goodsType != ShopGoodsType::Prop)
                            list.At(i).Fail("a currency line (goodsType 1) for a free-ad offer");
                    if (cat.refreshTime < 1)
                        c["refreshTime"].Fail("at least 1 minute until the free offer returns");
                    // The offer returns through a redraw, which restores the stock of the
                    // drawn lines only: every line must be drawn.
                    if (cat.refreshNum != static_cast<int>(cat.goodsList.size()))
                        c["refreshNum"].Fail("all " + std::to_string(cat.goodsList.size()) +
                                             " lines, so that the free offer returns");
                }
                c.Finish();
                // Reached only when the category's own rules hold.
                _cat.shopConfig.gameShopCategories.push_back(std::move(cat));
            });
        });
        // Still runs after a category failed, since the inner Try has already collected that
        // problem.
        r.Finish();
    });
}

}  // namespace Game::Logics::Gameplay
