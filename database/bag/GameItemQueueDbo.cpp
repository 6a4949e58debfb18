#include "database/bag/GameItemQueueDbo.h"

#include <algorithm>

#include "database/DboUtils.h"

namespace Game::Logics::Gameplay {

void GameItemQueueDbo::Add(GameUpgradeableItemDbo dbo) {
    itemConfigs.push_back(std::move(dbo));
}

void GameItemQueueDbo::Remove(const GameUpgradeableItemDbo& dbo) {
    auto found = std::find_if(itemConfigs.begin(), itemConfigs.end(), [&](const auto& entry) {
        return entry.typeOrId == dbo.typeOrId && entry.level == dbo.level;
    });
    if (found != itemConfigs.end()) itemConfigs.erase(found);
}

void GameItemQueueDbo::Save() const {
    Database::DboUtils::Save(Key, *this, false);
}

GameItemQueueDbo GameItemQueueDbo::Load() {
    return Database::DboUtils::Load<GameItemQueueDbo>(Key);
}

engine::Json GameItemQueueDbo::ToJson() const {
    engine::Json list = engine::Json::array();
    for (const auto& entry : itemConfigs)
        list.push_back(entry.ToJson());
    return engine::Json{{"itemConfigs", std::move(list)}};
}

GameItemQueueDbo GameItemQueueDbo::FromJson(const engine::JsonIn& in) {
    GameItemQueueDbo d;
    if (auto list = in.Optional("itemConfigs"))
        list->ForEach([&](const engine::JsonIn& entry) {
            d.itemConfigs.push_back(GameUpgradeableItemDbo::FromJson(entry));
        });
    return d;
}

}  // namespace Game::Logics::Gameplay
