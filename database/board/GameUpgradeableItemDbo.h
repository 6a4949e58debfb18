// The saved form of one leveled item, shared by the board, the bag and the item queue: its
// chain and level, the spawner's tap counter and countdown start stamps (Unix seconds, 0 when
// none), its flags and the fixed-sequence counters.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "database/StoredLimits.h"
#include "database/board/GameBlockItemDbo.h"
#include "engine/save/RecordFields.h"

namespace Game::Logics::Gameplay {

struct GameUpgradeableItemDbo : GameBlockItemDbo {
    int level = 1;
    int curSpawnCount = 0;                 // taps used since the spawner was last full
    std::int64_t startCdTime = 0;          // when the running countdown started
    std::int64_t startSpawnCountTime = 0;  // from when taps come back over time
    bool isOpen = true;
    bool isReady = true;
    bool canUpgradeable = true;                   // may still merge
    bool isTemp = false;                          // a temporary duplicate
    std::map<std::string, int> spawnItemRecords;  // fixed-sequence counters

    // Equal in every field: the same state, not only the same chain and level.
    bool operator==(const GameUpgradeableItemDbo&) const = default;

    // The chain and level are checked against the catalogue where the item is placed.
    static constexpr auto Fields() {
        using D = GameUpgradeableItemDbo;
        return std::tuple{
            engine::Field("typeOrId", &D::typeOrId),
            engine::Field("level", &D::level).Within(1, Database::MaxStoredCount),
            engine::Field("curSpawnCount", &D::curSpawnCount).Within(0, Database::MaxStoredCount),
            engine::TimeField("startCdTime", &D::startCdTime),
            engine::TimeField("startSpawnCountTime", &D::startSpawnCountTime),
            engine::Field("isOpen", &D::isOpen),
            engine::Field("isReady", &D::isReady),
            engine::Field("canUpgradeable", &D::canUpgradeable),
            engine::Field("isTemp", &D::isTemp),
            engine::Field("spawnItemRecords", &D::spawnItemRecords)
                .Within(0, Database::MaxStoredCount)};
    }
};

}  // namespace Game::Logics::Gameplay
