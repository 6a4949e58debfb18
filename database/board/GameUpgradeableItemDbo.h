// The saved form of one leveled item, shared by the board, the bag and the item queue: its
// chain and level, the spawner's tap counter and countdown start stamps (Unix seconds, 0 when
// none), its flags and the fixed-sequence counters.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "database/board/GameBlockItemDbo.h"
#include "engine/Json.h"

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

    engine::Json ToJson() const;
    // typeOrId and level are required; other missing fields keep their defaults.
    static GameUpgradeableItemDbo FromJson(const engine::JsonIn& in);
};

}  // namespace Game::Logics::Gameplay
