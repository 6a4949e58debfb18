/*
 * Settles a shop line after its ad has been watched, going by the shop's state at that moment and
 * not when the ad began. PayWatchedAd checks the offer, buys, reports and tells the player, then
 * redraws the cells that show the line. Lines are matched by address, so callers must pass the
 * configuration's own object and not a copy.
 */
#include "shop/GameShopAdPurchase.h"

#include <algorithm>
#include <vector>

#include "config/GameProp.h"
#include "config/GameUpgradeableConfig.h"
#include "config/ItemTemplate.h"
#include "database/DB.h"
#include "database/shop/GameShopDbo.h"
#include "engine/Engine.h"
#include "engine/i18n/Localization.h"
#include "gameplay/board/GameContext.h"
#include "sdk/analytics/AnalyticsEvent.h"
#include "shop/GameShop.h"
#include "shop/GameShopGoodsCell.h"
#include "shop/GameShopGoodsRules.h"
#include "shop/GameShopPurchase.h"

namespace Game::Logics::Shop {
namespace {

using Database::DB;
using Gameplay::GameShopGoodsConfig;
using Gameplay::ShopGoodsType;

// The analytics of an ad purchase: the goods type and the item's shown name or the prop's id.
void ReportAdPurchase(const GameShopGoodsConfig& line) {
    const bool prop = line.goodsType == ShopGoodsType::Prop;
    std::string name;
    if (prop) {
        name = line.prop ? line.prop->id : "";
    } else if (const auto* chain = line.item ? line.item->Config : nullptr) {
        if (const auto* data = chain->DataOf(line.level))
            name = engine::Localization::Get().Text(data->name);
    }
    // The index is chosen by hand: entry 1 for Prop and entry 0 for anything else, so the names
    // table must keep that order.
    SDK::AnalyticsEvent::ShopAdCount(
        {{"goodsType", std::string(Gameplay::ShopGoodsTypeNames.begin()[prop ? 1 : 0])},
         {"name", name}});
}

// Shows the line again in every live cell of the shop that shows it.
void Redisplay(const GameShopGoodsConfig& line) {
    auto* shop = engine::FindObjectOfType<GameShop>(true);
    if (!shop) return;
    std::vector<GameShopGoodsCell*> cells;
    shop->gameObject().GetComponentsInChildren<GameShopGoodsCell>(cells, true);
    // Cells replaced by a redraw can still be found while they wait to be destroyed, so they are
    // skipped.
    for (GameShopGoodsCell* cell : cells)
        if (cell->_goodsConfig == &line && !cell->gameObject().destroyRequested()) cell->Init(line);
}

}  // namespace

bool GameShopAdPurchase::IsOffered(const GameShopGoodsConfig& line) {
    const auto* context = Gameplay::GameContext::Instance();
    const auto* config = context ? context->shopConfig : nullptr;
    if (!config) return true;
    for (const auto& category : config->gameShopCategories) {
        // An equal id is not enough: the category must hold this very object. The first category
        // that does decides the answer.
        if (category.FindGoods(line.id) != &line) continue;
        // A category with no saved record offers nothing, so the result is false.
        const auto* info = DB::shopDbo().FindShopInfo(category.category);
        return info && std::find(info->goodsIds.begin(), info->goodsIds.end(), line.id) !=
                           info->goodsIds.end();
    }
    return false;
}

bool GameShopAdPurchase::PayWatchedAd(const GameShopGoodsConfig& line) {
    const GoodsState s = GameShopGoodsRules::Of(DB::shopDbo(), line);
    // Buy stands last in the chain because it is the step that delivers; if an earlier test fails
    // it is not run.
    const bool bought =
        IsOffered(line) && !s.soldOut && s.buyWay == ShopBuyWay::Ad && GameShopPurchase::Buy(line);
    if (bought) {
        ReportAdPurchase(line);
        GameShopPurchase::Tip(GameShopPurchase::Term("shop.tip.bought"));
    } else {
        GameShopPurchase::Tip(GameShopPurchase::Term("shop.tip.offerEnded"));
    }
    // Done after a refusal as well, since the line's cell may still show the state from before the
    // ad.
    Redisplay(line);
    return bought;
}

}  // namespace Game::Logics::Shop
