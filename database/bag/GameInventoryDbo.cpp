/*
 * Keeps the bag's items in a vector in the order they were stored. A removal erases one entry and
 * closes the gap, so the positions behind it move down by one. Adding and removing change memory
 * only and need a Save() after them, while Init saves by itself.
 */
#include "database/bag/GameInventoryDbo.h"

#include <algorithm>

#include "database/DboUtils.h"

namespace Game::Logics::Gameplay {

void GameInventoryDbo::Init(const GameBagConfig& bag) {
    if (!isNew) return;
    capacity = bag.GetInitCapacity();
    // Stored together with the capacity, so later starts return early and keep the slots owned by
    // then.
    isNew = false;
    Save();
}

void GameInventoryDbo::Add(GameUpgradeableItemDbo dbo) {
    itemConfigs.push_back(std::move(dbo));
}

bool GameInventoryDbo::RemoveStored(const GameUpgradeableItemDbo& stored) {
    // Compares whole records: with a cooling and a fresh spawner of one chain and level, the fresh
    // one given here goes, where Remove would take whichever was stored first.
    auto found = std::find(itemConfigs.begin(), itemConfigs.end(), stored);
    if (found == itemConfigs.end()) return Remove(stored);
    itemConfigs.erase(found);
    return true;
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

}  // namespace Game::Logics::Gameplay
