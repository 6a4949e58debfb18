#include "database/shop/GameShopDbo.h"

#include "database/DboUtils.h"
#include "engine/save/RecordFields.h"

namespace Game::Logics::Gameplay {

GameShopInfo* GameShopDbo::FindShopInfo(GameShopCategory category) {
    auto it = shopInfos.find(category);
    return it == shopInfos.end() ? nullptr : &it->second;
}

const GameShopInfo* GameShopDbo::FindShopInfo(GameShopCategory category) const {
    auto it = shopInfos.find(category);
    return it == shopInfos.end() ? nullptr : &it->second;
}

bool GameShopDbo::TryGetStock(const std::string& id, int& stock) const {
    auto it = goodsMap.find(id);
    stock = it == goodsMap.end() ? -1 : it->second.stock;
    return it != goodsMap.end();
}

void GameShopDbo::AddOrUpdateStock(const std::string& id, int stock) {
    goodsMap[id] = GameShopGoods{id, stock};
}

void GameShopDbo::UpdateShopInfo(GameShopInfo info) {
    GameShopCategory category = info.category;
    shopInfos[category] = std::move(info);
}

void GameShopDbo::RemoveStockData(const std::vector<std::string>& ids) {
    for (const auto& id : ids)
        goodsMap.erase(id);
}

void GameShopDbo::Save() const {
    Database::DboUtils::Save(Key, *this, false);
}

GameShopDbo GameShopDbo::Load() {
    return Database::DboUtils::Load<GameShopDbo>(Key);
}

engine::Json GameShopDbo::ToJson() const {
    engine::Json goods = engine::Json::object();
    for (const auto& [id, g] : goodsMap)
        goods[id] = engine::Json{{"id", g.id}, {"stock", g.stock}};
    engine::Json infos = engine::Json::object();
    for (const auto& [category, info] : shopInfos)
        infos[std::to_string(static_cast<int>(category))] =
            engine::Json{{"category", static_cast<int>(info.category)},
                         {"startTime", info.startTime},
                         {"firstRefresh", info.firstRefresh},
                         {"goodsIds", info.goodsIds}};
    return engine::Json{
        {"goodsMap", std::move(goods)}, {"shopInfos", std::move(infos)}, {"dayIndex", dayIndex}};
}

GameShopDbo GameShopDbo::FromJson(const engine::JsonIn& in) {
    GameShopDbo d;
    if (auto goods = in.Optional("goodsMap"))
        goods->ForEachMember([&](const std::string& key, const engine::JsonIn& g) {
            GameShopGoods entry{g.String("id"), g.Int("stock")};
            if (entry.id != key) g["id"].Fail("the id \"" + key + "\" of its member name");
            d.goodsMap.emplace(key, std::move(entry));
        });
    if (auto infos = in.Optional("shopInfos"))
        infos->ForEachMember([&](const std::string& key, const engine::JsonIn& i) {
            GameShopInfo info;
            info.category =
                static_cast<GameShopCategory>(i["category"].AsEnum(GameShopCategoryNames));
            if (key != std::to_string(static_cast<int>(info.category)))
                i["category"].Fail("the category " + key + " of its member name");
            engine::ReadField(i, "startTime", info.startTime);
            engine::ReadField(i, "firstRefresh", info.firstRefresh);
            engine::ReadField(i, "goodsIds", info.goodsIds);
            d.shopInfos.emplace(info.category, std::move(info));
        });
    engine::ReadField(in, "dayIndex", d.dayIndex);
    return d;
}

}  // namespace Game::Logics::Gameplay
