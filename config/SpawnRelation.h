// "The level data `upgradeableData` of chain `config` can spawn the item in question": one
// source of an item, listed by the item detail panel.
#pragma once

#include <cstddef>
#include <functional>

namespace Game::Logics::Gameplay {

class GameUpgradeableConfig;
struct GameUpgradeableData;

struct SpawnRelation {
    const GameUpgradeableConfig* config = nullptr;
    const GameUpgradeableData* upgradeableData = nullptr;
};

// The equality used to drop repeated relations: same chain and same level data.
struct DistinctComparer {
    bool operator()(const SpawnRelation& a, const SpawnRelation& b) const {
        return a.config == b.config && a.upgradeableData == b.upgradeableData;
    }
    std::size_t operator()(const SpawnRelation& r) const {
        std::size_t c = r.config ? std::hash<const void*>{}(r.config) * 397 : 0;
        std::size_t d = r.upgradeableData ? std::hash<const void*>{}(r.upgradeableData) : 0;
        return c ^ d;
    }
};

}  // namespace Game::Logics::Gameplay
