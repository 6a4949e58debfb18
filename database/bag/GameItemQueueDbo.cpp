/*
 * Appends and removes queued items in memory; a change reaches the save store only with a later
 * Save().
 */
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
    // Only one entry goes, so a second identical reward keeps its place in the queue.
    if (found != itemConfigs.end()) itemConfigs.erase(found);
}

void GameItemQueueDbo::Save() const {
    Database::DboUtils::Save(Key, *this, false);
}

GameItemQueueDbo GameItemQueueDbo::Load() {
    return Database::DboUtils::Load<GameItemQueueDbo>(Key);
}

}  // namespace Game::Logics::Gameplay
