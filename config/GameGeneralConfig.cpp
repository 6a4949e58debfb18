/*
 * Searches allItems, reaching each chain through its template's Config and skipping null entries.
 * The spawner search asks the chains for their relations through FindSpawnRelationList, then
 * removes repeats.
 */
#include "config/GameGeneralConfig.h"

#include <algorithm>
#include <unordered_set>

#include "config/GameUpgradeableConfig.h"

namespace Game::Logics::Gameplay {

const ItemTemplate* GameGeneralConfig::GetItemPrefabById(std::string_view id) const {
    for (const ItemTemplate* t : allItems)
        if (t && t->Config && t->Config->id == id) return t;
    return nullptr;
}

const ItemTemplate* GameGeneralConfig::GetItemPrefab(std::string_view typeName) const {
    for (const ItemTemplate* t : allItems)
        if (t && t->className == typeName) return t;
    return nullptr;
}

std::vector<SpawnRelation> GameGeneralConfig::FindAllSpawnItItems(const ItemTemplate* item,
                                                                  int level) const {
    std::vector<SpawnRelation> all;
    // A level of 0 or less yields an empty result.
    if (level > 0) {
        for (const ItemTemplate* t : allItems) {
            if (!t || !t->Config) continue;
            // Each pass matches one exact product level, so a request for level 3 needs passes 1,
            // 2 and 3.
            for (int l = 1; l <= level; ++l) {
                auto found = t->Config->FindSpawnRelationList(item, l);
                all.insert(all.end(), found.begin(), found.end());
            }
        }
    }
    std::vector<SpawnRelation> distinct;
    // A spawner level producing the item at both 1 and 2 turns up in two passes. The set only
    // detects the repeat; the vector keeps the order, which an unordered set would lose.
    std::unordered_set<SpawnRelation, DistinctComparer, DistinctComparer> seen;
    for (const auto& r : all)
        if (seen.insert(r).second) distinct.push_back(r);
    return distinct;
}

bool GameGeneralConfig::IsExcludeMergeReward(const GameUpgradeableConfig* chain) const {
    if (!chain) return false;
    return std::find(excludeItems.begin(), excludeItems.end(), chain->prefab) != excludeItems.end();
}

}  // namespace Game::Logics::Gameplay
