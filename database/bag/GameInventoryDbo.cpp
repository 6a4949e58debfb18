#include "database/bag/GameInventoryDbo.h"

#include <algorithm>

#include "database/DboUtils.h"

namespace Game::Logics::Gameplay {

void GameInventoryDbo::Init(const GameBagConfig& bag) {
    if (!isNew) return;
    capacity = bag.GetInitCapacity();
    isNew = false;
    Save();
}

void GameInventoryDbo::Add(GameUpgradeableItemDbo dbo) {
    itemConfigs.push_back(std::move(dbo));
}

bool GameInventoryDbo::Remove(const GameUpgradeableItemDbo& dbo) {
    auto found = std::find_if(itemConfigs.begin(), itemConfigs.end(), [&](const auto& entry) {
        return entry.typeOrId == dbo.typeOrId && entry.level == dbo.level;
    });
    if (found == itemConfigs.end()) return false;
    itemConfigs.erase(found);
    return true;
}

int GameInventoryDbo::Count(const std::string& id, int level) const {
    return static_cast<int>(std::count_if(itemConfigs.begin(), itemConfigs.end(), [&](auto& e) {
        return e.typeOrId == id && e.level == level;
    }));
}

void GameInventoryDbo::Save() const {
    Database::DboUtils::Save(Key, *this, false);
}

GameInventoryDbo GameInventoryDbo::Load() {
    return Database::DboUtils::Load<GameInventoryDbo>(Key);
}

engine::Json GameInventoryDbo::ToJson() const {
    engine::Json list = engine::Json::array();
    for (const auto& entry : itemConfigs)
        list.push_back(entry.ToJson());
    return engine::Json{{"capacity", capacity}, {"isNew", isNew}, {"itemConfigs", std::move(list)}};
}

GameInventoryDbo GameInventoryDbo::FromJson(const engine::JsonIn& in) {
    GameInventoryDbo d;
    if (auto v = in.Optional("capacity")) d.capacity = v->AsIntIn(0, 1000000);
    if (auto v = in.Optional("isNew")) d.isNew = v->AsBool();
    if (auto list = in.Optional("itemConfigs"))
        list->ForEach([&](const engine::JsonIn& entry) {
            d.itemConfigs.push_back(GameUpgradeableItemDbo::FromJson(entry));
        });
    return d;
}

}  // namespace Game::Logics::Gameplay
