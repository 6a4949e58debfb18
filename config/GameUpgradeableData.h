// The data of one level of a chain: names, prices, what a tap produces, taps and cooldown,
// opening, payouts and the temporary duplicate. Durations are seconds.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/ConfigEnums.h"
#include "config/GameUpgradeableSpawnData.h"

namespace Game::Logics::Gameplay {

struct GameUpgradeableData {
    int level = 0;        // the level this entry describes (shown; lookups use the position)
    int salePrice = 0;    // gold paid when the item is sold
    int unlockPrice = 0;  // diamonds to unlock the item in a half-fogged cell
    std::string name;     // term key of the item's name
    std::string desc;     // term key of its description
    SpawnType spawnType = SpawnType::None;
    SpawnBehavior spawnBehavior = SpawnBehavior::Cd;
    SpawnMode spawnMode = SpawnMode::Weight;
    bool isCostEnergy = true;        // each item spawn costs 1 energy
    int spawnCount = 1;              // taps of a full spawner
    int minBasicCount = 1;           // taps given back by a finished cooldown
    int spawnCountRestoreTime = 1;   // seconds per tap given back over time
    bool isAutoRestoreCount = true;  // false: a spawner that spawned never merges again
    float spawnCd = 0;               // cooldown length
    int speedUpCost = 0;             // diamonds to end a cooldown at once
    bool speedUpByAd = true;         // an ad may end the cooldown
    ItemOpenWay openWay = ItemOpenWay::Instant;
    int openTime = 1;  // seconds that opening takes
    // Products of an Item spawner. The weighted choice reorders them in place, the one change
    // the catalogue sees while the game runs.
    mutable std::vector<GameUpgradeableSpawnData> spawnData;
    int gold = 0;                  // paid by a Gold item when tapped
    int energy = 0;                // paid by an Energy item
    int diamond = 0;               // paid by a Diamond item
    int exp = 0;                   // paid by an Exp item
    bool isOpenDuplicate = false;  // a merge to this level may make a temporary duplicate
    bool canUnlockDuplicateByAd = true;
    int unlockDuplicateCost = 5;       // diamonds to keep a duplicate
    int unlockDuplicateTimeout = 60;   // seconds before an unkept duplicate turns into gold
    float triggerDuplicateChance = 0;  // 0..1

    // True when this level spawns `item` (the very same template) at level `lv`.
    bool Contains(const ItemTemplate* item, int lv) const;

    // The weighted choice. Sorts spawnData in place by weight (ascending, not stable), draws a
    // uniform number v in [0, 1] and returns the first entry whose running sum of weights
    // exceeds v; null when the weights add up to v or less, or the list is empty. A list of one
    // entry always yields it. The pointer is valid until spawnData is next reordered.
    const GameUpgradeableSpawnData* GetRandomSpawnItem() const;
    // The same with a given draw `v` (for callers that draw themselves).
    const GameUpgradeableSpawnData* GetRandomSpawnItem(float v) const;

    // The fixed sequence: the first entry, in array order, whose counter in `records` (key
    // "<product chain id>|<level>") is below its fixedAmount; counts it and returns it. Null
    // when every entry is used up.
    const GameUpgradeableSpawnData* GetFixedSpawnItem(std::map<std::string, int>& records) const;

    // The counter key of a fixed-sequence entry.
    static std::string FixedKey(const GameUpgradeableSpawnData& entry);
};

}  // namespace Game::Logics::Gameplay
