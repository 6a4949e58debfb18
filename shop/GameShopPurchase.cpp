/*
 * Carries out shop purchases against the player, bag and shop records, and puts the shop's
 * messages and headers into words. A purchase reads the line's state once, checks and takes the
 * payment, delivers the goods and then lowers the stock, all inside one save scope. Free-ad offers
 * take a separate path: one method pays the reward and another marks the offer as taken.
 */
#include "shop/GameShopPurchase.h"

#include "config/GameProp.h"
#include "config/GameReward.h"
#include "database/DB.h"
#include "database/GameBagDbo.h"
#include "database/PlayerDbo.h"
#include "database/SaveScope.h"
#include "database/shop/GameShopDbo.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "global/CommonTip.h"
#include "global/Context.h"
#include "kit/Log.h"
#include "kit/net/NetState.h"
#include "shop/GameShopGoodsRules.h"

namespace Game::Logics::Shop {

using Database::DB;
using Gameplay::PropType;
using Gameplay::ShopGoodsType;

std::string GameShopPurchase::Term(std::string_view key) {
    return engine::Localization::Get().Text(key);
}

std::string GameShopPurchase::CategoryTitle(const Gameplay::GameShopCategoryConfig& config) {
    std::string key = CategoryTitleKey(config);
    engine::Localization& terms = engine::Localization::Get();
    return terms.Has(key) ? terms.Text(key) : config.title;
}

std::string GameShopPurchase::CategoryTitleKey(const Gameplay::GameShopCategoryConfig& config) {
    std::string key = "shop.category.";
    // The category's numeric value is the index into the name list, so the enum and the names must
    // keep the same order.
    key += Gameplay::GameShopCategoryNames.begin()[static_cast<int>(config.category)];
    return key;
}

void GameShopPurchase::ShowCategoryTitle(engine::Text& text,
                                         const Gameplay::GameShopCategoryConfig& config) {
    std::string key = CategoryTitleKey(config);
    // A header with a term is attached by key so that it follows a language change; CategoryTitle
    // returns a string fixed at the time of the call.
    if (engine::Localization::Get().Has(key))
        engine::LocalizedText::Attach(text, std::move(key));
    else
        engine::LocalizedText::ShowPlain(text, config.title);
}

void GameShopPurchase::Tip(const std::string& text) {
    if (Global::CommonTip* tip = Global::Context::tip().Get()) tip->Show(text);
}

// A balance equal to the price is enough. For diamonds the balance is tested before the network,
// so a player short of both sees the diamond tip. Gold needs no network.
bool GameShopPurchase::CanBuy(ShopBuyWay buyWay, int price) {
    switch (buyWay) {
        case ShopBuyWay::Diamond:
            if (DB::player().diamond < price) {
                Tip(Term("shop.tip.noDiamond"));
                return false;
            }
            if (!ZRKit::Net::NetState::HasNetwork()) {
                Tip(Term("shop.tip.noNetwork"));
                return false;
            }
            return true;
        case ShopBuyWay::Gold:
            if (DB::player().gold < price) {
                Tip(Term("shop.tip.noGold"));
                return false;
            }
            return true;
        case ShopBuyWay::Ad:
            return true;
    }
    return false;
}

// Works from one snapshot, so price and stock belong to the same moment. With 3 units left, a
// price of 40 and 100 gold, the check passes, gold changes by -40 and the stock is written as 2.
bool GameShopPurchase::Buy(const GameShopGoodsConfig& line) {
    const GoodsState s = GameShopGoodsRules::Of(DB::shopDbo(), line);
    if (s.soldOut) return false;
    Database::SaveScope together;  // the price, the goods and the stock in one write
    // A free line skips the check as well as the charge, so it needs no network even when its way
    // is Diamond.
    if (!s.free) {
        if (!CanBuy(s.buyWay, s.price)) return false;
        if (s.buyWay == ShopBuyWay::Diamond) DB::player().ChangeDiamond(-s.price, true);
        if (s.buyWay == ShopBuyWay::Gold) DB::player().ChangeGold(-s.price, true);
        DB::player().Save();
    }
    if (line.goodsType == ShopGoodsType::MergeItem) {
        Gameplay::GameReward reward;
        reward.rewardType = Gameplay::RewardType::Item;
        reward.item = line.item;
        reward.itemLevel = line.level;
        DB::bagDbo().AddProp(reward);  // to the item queue, whose button shows it
    } else if (line.prop) {
        DB::bagDbo().AddProp(*line.prop, line.propNum);
    }
    DB::shopDbo().AddOrUpdateStock(line.id, s.stock - 1);
    DB::shopDbo().Save();
    return true;
}

// Pays without touching the stock or the return clock; TakeFreeOffer records those.
void GameShopPurchase::PayFreeOffer(const GameShopGoodsConfig& chosen) {
    if (!chosen.prop) return;
    if (chosen.prop->type == PropType::Diamond) DB::player().ChangeDiamond(chosen.propNum, true);
    if (chosen.prop->type == PropType::Gold) DB::player().ChangeGold(chosen.propNum, true);
    DB::player().Save();
    auto& terms = engine::Localization::Get();
    Tip(terms.Format("shop.tip.gained", {{"num", std::to_string(chosen.propNum)},
                                         {"name", terms.Text(chosen.prop->propName)}}));
}

void GameShopPurchase::TakeFreeOffer(const GameShopCategoryConfig& category, std::int64_t now) {
    if (category.goodsList.empty()) return;
    DB::shopDbo().AddOrUpdateStock(category.goodsList.front().id, 0);
    // Without a record for the category there is no clock to start, but the stock of 0 is still
    // saved.
    if (Gameplay::GameShopInfo* info = DB::shopDbo().FindShopInfo(category.category))
        info->startTime = now;
    DB::shopDbo().Save();
}

}  // namespace Game::Logics::Shop
