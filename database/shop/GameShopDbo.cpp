/*
 * Keeps shop draws and leftover stock in two maps and passes them as one record through DboUtils.
 * The methods that change the maps touch memory only, so a caller has to call Save afterwards.
 * Each entry repeats its map key, which both update methods keep true and OnRead checks.
 */
#include "database/shop/GameShopDbo.h"

#include "database/DboUtils.h"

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
    // -1 marks a line without an entry, as distinct from 0, which is sold out.
    stock = it == goodsMap.end() ? -1 : it->second.stock;
    return it != goodsMap.end();
}

void GameShopDbo::AddOrUpdateStock(const std::string& id, int stock) {
    // Replaces the whole entry and writes the id into it, as OnRead demands.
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

void GameShopDbo::OnRead(const engine::JsonIn& in) const {
    for (const auto& [id, goods] : goodsMap)
        if (goods.id != id)
            in["goodsMap"][id]["id"].Fail("the id \"" + id + "\" of its member name");
    for (const auto& [category, info] : shopInfos)
        if (info.category != category) {
            // Messages name the category by its number, since that is its member name in the
            // stored JSON.
            const std::string key = std::to_string(static_cast<int>(category));
            in["shopInfos"][key]["category"].Fail("the category " + key + " of its member name");
        }
}

}  // namespace Game::Logics::Gameplay
