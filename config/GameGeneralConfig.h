// The general game settings: starting currencies, energy rules, the catalogue of every item
// template, and the merge reward. Loaded from assets/config/GameGeneralConfig.json.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/ItemTemplate.h"
#include "config/SpawnRelation.h"

namespace Game::Logics::Gameplay {

class GameUpgradeableConfig;

struct GameGeneralConfig {
    int restoreEnergyCd = 300;  // seconds per energy point regained below maxEnergy
    int maxEnergy = 100;        // energy cap of regeneration; a new player's energy
    int initGold = 100;         // gold of a new player
    int initDiamond = 10;       // diamonds of a new player
    // Every item template of the game: each chain's template and the fog's.
    std::vector<const ItemTemplate*> allItems;
    // The cat characters, by role configuration name.
    std::vector<std::string> characterConfigs;
    const ItemTemplate* mergeRewardItem = nullptr;  // bonus item of a high-level merge
    int mergeRewardLevel = 0;                       // its level
    int mergeRewardCondition = 0;  // a merge to at least this level earns the bonus
    std::vector<const ItemTemplate*> excludeItems;  // chains (by template) that never earn it
    std::vector<int> _levelList;                    // editor only

    // The first template of allItems whose chain has `id`; null when none.
    const ItemTemplate* GetItemPrefabById(std::string_view id) const;
    // The first template of allItems whose runtime class is `typeName` ("GameFog").
    const ItemTemplate* GetItemPrefab(std::string_view typeName) const;
    // Every (chain, level data) that spawns `item` at any level from 1 to `level`, without
    // repeats, in allItems order.
    std::vector<SpawnRelation> FindAllSpawnItItems(const ItemTemplate* item, int level) const;
    // True when merges in `chain` never earn the merge reward.
    bool IsExcludeMergeReward(const GameUpgradeableConfig* chain) const;
};

}  // namespace Game::Logics::Gameplay
