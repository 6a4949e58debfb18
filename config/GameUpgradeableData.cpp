/*
 * Chooses what a spawner level produces, by weighted draw or by fixed sequence. The draw keeps no
 * state but the order of spawnData, while the sequence keeps its progress in the caller's records.
 * Both return pointers into spawnData, and the fixed sequence follows whatever order the last sort
 * left.
 */
#include "config/GameUpgradeableData.h"

#include <algorithm>

#include "config/GameUpgradeableConfig.h"
#include "kit/util/RandomUtils.h"

namespace Game::Logics::Gameplay {

bool GameUpgradeableData::Contains(const ItemTemplate* item, int lv) const {
    if (spawnType != SpawnType::Item || !item) return false;
    for (const auto& entry : spawnData)
        if (entry.spawnItem == item && entry.level == lv) return true;
    return false;
}

const GameUpgradeableSpawnData* GameUpgradeableData::GetRandomSpawnItem() const {
    // A single entry is returned without drawing a number or looking at its weight.
    if (spawnData.size() < 2) return spawnData.empty() ? nullptr : &spawnData.front();
    return GetRandomSpawnItem(ZRKit::RandomUtils::Value());
}

const GameUpgradeableSpawnData* GameUpgradeableData::GetRandomSpawnItem(float v) const {
    if (spawnData.size() < 2) return spawnData.empty() ? nullptr : &spawnData.front();
    // Whole hundredths decide the order, as the weights are authored.
    auto key = [](const GameUpgradeableSpawnData& d) { return static_cast<int>(d.weight * 100); };
    std::sort(spawnData.begin(), spawnData.end(),
              [&](const auto& a, const auto& b) { return key(a) < key(b); });
    float sum = 0;
    for (const auto& entry : spawnData) {
        sum += entry.weight;
        // Weights 0.1, 0.2 and 0.7 with v = 0.25 give sums 0.1 and 0.3, so the second entry wins.
        // The strict comparison keeps a leading zero weight from winning at v = 0.
        if (sum > v) return &entry;
    }
    return nullptr;
}

// Entries with the same chain and level share one counter.
std::string GameUpgradeableData::FixedKey(const GameUpgradeableSpawnData& entry) {
    const auto* chain = entry.spawnItem ? entry.spawnItem->Config : nullptr;
    return (chain ? chain->id : std::string()) + "|" + std::to_string(entry.level);
}

const GameUpgradeableSpawnData* GameUpgradeableData::GetFixedSpawnItem(
    std::map<std::string, int>& records) const {
    for (const auto& entry : spawnData) {
        std::string key = FixedKey(entry);
        auto it = records.find(key);
        if (it == records.end()) {
            // Starts at 1 because this call already hands out the first unit. Amounts of 2 and 1
            // yield first, first, second, then null.
            records.emplace(std::move(key), 1);
            return &entry;
        }
        if (it->second < entry.fixedAmount) {
            ++it->second;
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace Game::Logics::Gameplay
