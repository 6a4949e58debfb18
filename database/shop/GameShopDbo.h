// The shop's save record, stored under "GameShopDbo": the current draw of every category and
// the remaining stock of the lines bought from since their draw (a line without an entry has
// its full configured stock). The draws and refresh rules that change it live in shop/.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "config/GameShopConfig.h"
#include "database/StoredLimits.h"
#include "engine/save/RecordFields.h"

namespace Game::Logics::Gameplay {

struct GameShopGoods {
    std::string id;  // the goods line
    int stock = 0;   // units left

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field("id", &GameShopGoods::id),
            engine::Field("stock", &GameShopGoods::stock).Within(0, Database::MaxStoredCount)};
    }
};

struct GameShopInfo {
    GameShopCategory category = GameShopCategory::DailyDeals;
    // When the current draw was made (free-ad offers: when the offer was last claimed), in
    // Unix seconds.
    std::int64_t startTime = 0;
    // The free ad-paid hand refresh of the day is still available.
    bool firstRefresh = true;
    std::vector<std::string> goodsIds;  // the drawn line ids, in draw order

    static constexpr auto Fields() {
        using D = GameShopInfo;
        return std::tuple{engine::Field("category", &D::category),
                          engine::TimeField("startTime", &D::startTime),
                          engine::Field("firstRefresh", &D::firstRefresh),
                          engine::Field("goodsIds", &D::goodsIds)};
    }
};

struct GameShopDbo {
    static constexpr const char* Key = "GameShopDbo";

    std::map<std::string, GameShopGoods> goodsMap;
    std::map<GameShopCategory, GameShopInfo> shopInfos;
    // The local day (days since 1970-01-01 in the device's zone) whose day change the record
    // last applied; 0 before the first. The shop is built after the database's start-up day
    // check, so it applies a missed day change itself by comparing this with today.
    std::int64_t dayIndex = 0;

    // The info of `category`, or null.
    GameShopInfo* FindShopInfo(GameShopCategory category);
    const GameShopInfo* FindShopInfo(GameShopCategory category) const;
    // The remaining stock of line `id`; false (and -1) when the line has no entry.
    bool TryGetStock(const std::string& id, int& stock) const;
    void AddOrUpdateStock(const std::string& id, int stock);
    // Adds or replaces the info of its category.
    void UpdateShopInfo(GameShopInfo info);
    // Drops the stock entries of `ids`.
    void RemoveStockData(const std::vector<std::string>& ids);

    // Writes the record and marks the database dirty.
    void Save() const;
    // The stored record, or a fresh one.
    static GameShopDbo Load();

    // goodsMap is keyed by line id and shopInfos by category number; each entry repeats its
    // key. A stock above its line's configured one is checked at start-up
    // (database/StoredValues.h).
    static constexpr auto Fields() {
        using D = GameShopDbo;
        return std::tuple{
            engine::Field("goodsMap", &D::goodsMap), engine::Field("shopInfos", &D::shopInfos),
            engine::Field("dayIndex", &D::dayIndex).Within(0, engine::kLatestStoredSecond / 86400)};
    }
    // Throws ContentError for an entry stored under another key than its own.
    void OnRead(const engine::JsonIn& in) const;
};

}  // namespace Game::Logics::Gameplay
