/*
 * Decides which goods lines a shop category offers and when that choice is replaced, writing the
 * result into the shop record. Init is the entry at start-up: it hands a missed day change to
 * DayChanged, which marks the new day and calls Init again to fill the categories it emptied.
 * RefreshGoods replaces one category's draw on demand. Lines are picked through Draw, which
 * changes the given info and leaves saving to its caller.
 */
#include "shop/GameShopDraws.h"

#include <algorithm>
#include <set>

#include "config/GameProp.h"
#include "config/ItemTemplate.h"
#include "kit/util/TimeRule.h"

namespace Game::Logics::Shop {
namespace {

using Gameplay::GameShopGoodsConfig;
using Gameplay::GameShopRefreshType;
using Gameplay::ShopGoodsType;

// What de-duplication compares: the currency of a Prop line, else the chain of its item.
std::string DrawKey(const GameShopGoodsConfig& line) {
    if (line.goodsType == ShopGoodsType::Prop) return line.prop ? "prop:" + line.prop->id : "";
    return line.item ? "chain:" + line.item->configId : "";
}

}  // namespace

std::int64_t GameShopDraws::DayIndex(std::int64_t stamp) {
    return ZRKit::TimeRule::CalendarDay(stamp);
}

void GameShopDraws::Draw(const GameShopCategoryConfig& config, GameShopInfo& info,
                         engine::Random& random) {
    if (config.refreshType == GameShopRefreshType::Never) {  // every line, no draw
        for (const auto& line : config.goodsList)
            info.goodsIds.push_back(line.id);
        return;
    }
    std::vector<const GameShopGoodsConfig*> candidates;
    for (const auto& line : config.goodsList)
        candidates.push_back(&line);
    std::set<std::string> keys;
    int picked = 0;
    while (picked < config.refreshNum && !candidates.empty()) {
        const int index = random.Range(0, static_cast<int>(candidates.size()));
        const GameShopGoodsConfig* line = candidates[static_cast<std::size_t>(index)];
        // Removed before the duplicate check, so a rejected line can't come up again and the loop
        // ends even when refreshNum is not reached.
        candidates.erase(candidates.begin() + index);
        const std::string key = DrawKey(*line);
        // With refreshNum 2 and candidates from chains A, A and B, a second A is skipped without
        // raising picked, so the result is one A line and B.
        if (config.isDeDuplication && !keys.insert(key).second) continue;
        info.goodsIds.push_back(line->id);
        ++picked;
    }
}

void GameShopDraws::Init(GameShopDbo& dbo, const GameShopConfig& config, std::int64_t now,
                         engine::Random& random) {
    // Only a later date is a new day: the clock set back renews nothing (TimeRule).
    if (dbo.dayIndex != 0 && DayIndex(now) > dbo.dayIndex) {
        DayChanged(dbo, config, now, random);  // draws and saves
        return;
    }
    // A zero dayIndex means no day is recorded yet, so this start becomes the reference for later
    // day changes.
    if (dbo.dayIndex == 0) dbo.dayIndex = DayIndex(now);
    for (const auto& category : config.gameShopCategories) {
        if (dbo.FindShopInfo(category.category)) continue;
        GameShopInfo info;
        info.category = category.category;
        info.startTime = now;
        info.firstRefresh = true;
        Draw(category, info, random);
        dbo.UpdateShopInfo(std::move(info));
    }
    dbo.Save();
}

void GameShopDraws::DayChanged(GameShopDbo& dbo, const GameShopConfig& config, std::int64_t now,
                               engine::Random& random) {
    const std::int64_t today = DayIndex(now);
    if (dbo.dayIndex != 0 && today <= dbo.dayIndex) return;
    for (const auto& category : config.gameShopCategories) {
        GameShopInfo* info = dbo.FindShopInfo(category.category);
        if (!info || category.refreshType == GameShopRefreshType::Never) continue;
        if (category.refreshType == GameShopRefreshType::Interval) {
            info->firstRefresh = true;
        } else {
            // Must come before the erase, because info points into the record and its goodsIds
            // name the stock entries to drop.
            dbo.RemoveStockData(info->goodsIds);
            dbo.shopInfos.erase(category.category);
        }
    }
    // Set before calling Init, whose own day check would otherwise see the old day and call
    // DayChanged again without end.
    dbo.dayIndex = today;
    Init(dbo, config, now, random);
}

void GameShopDraws::RefreshGoods(GameShopDbo& dbo, const GameShopConfig& config,
                                 GameShopCategory category, std::int64_t now,
                                 engine::Random& random) {
    GameShopInfo* info = dbo.FindShopInfo(category);
    const GameShopCategoryConfig* c = config.Find(category);
    if (!info || (c && c->refreshType == GameShopRefreshType::Never)) return;
    dbo.RemoveStockData(info->goodsIds);
    if (!c) return;
    // Draw appends, so the old ids have to go first, and their stock entries had to be removed
    // while the ids were still known.
    info->goodsIds.clear();
    Draw(*c, *info, random);
    info->startTime = now;
    dbo.Save();
}

}  // namespace Game::Logics::Shop
