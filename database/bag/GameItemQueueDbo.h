// The item queue's record: rewarded items waiting for the board, oldest first, each a fresh
// item state of its chain at its level. Stored under "itemQueueDbo"; no capacity limit.
#pragma once

#include <tuple>
#include <vector>

#include "database/StoredLimits.h"
#include "database/board/GameUpgradeableItemDbo.h"
#include "engine/save/RecordFields.h"

namespace Game::Logics::Gameplay {

struct GameItemQueueDbo {
    static constexpr const char* Key = "itemQueueDbo";

    std::vector<GameUpgradeableItemDbo> itemConfigs;  // oldest first

    // Appends `dbo` at the end of the queue.
    void Add(GameUpgradeableItemDbo dbo);
    // Removes the first entry of the same chain and level, if any.
    void Remove(const GameUpgradeableItemDbo& dbo);

    // Writes the record and marks the save database dirty.
    void Save() const;
    // The stored record, or a new empty one.
    static GameItemQueueDbo Load();

    // Entries that do not read, or that name no item of the catalogue, are set aside when the
    // game starts (gameplay/bag/StoredItemRepair.h).
    static constexpr auto Fields() {
        return std::tuple{engine::LenientListField("itemConfigs", &GameItemQueueDbo::itemConfigs)};
    }
};

}  // namespace Game::Logics::Gameplay
