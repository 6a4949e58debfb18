/*
 * Translates levels into dataList entries and finds the entries that spawn a given item. The
 * relations refer to this chain and its entries, so resizing dataList would invalidate them.
 */
#include "config/GameUpgradeableConfig.h"

#include <algorithm>

namespace Game::Logics::Gameplay {

const GameUpgradeableData* GameUpgradeableConfig::DataOf(int level) const {
    // With three entries, level 3 reads index 2, while 0 and 4 give null. Checking first keeps
    // level 0 from wrapping to a huge index.
    if (level < 1 || level > static_cast<int>(dataList.size())) return nullptr;
    return &dataList[static_cast<std::size_t>(level - 1)];
}

std::vector<SpawnRelation> GameUpgradeableConfig::FindSpawnRelationList(const ItemTemplate* item,
                                                                        int level) const {
    std::vector<SpawnRelation> relations;
    for (const auto& data : dataList)
        if (data.Contains(item, level)) relations.push_back({this, &data});
    return relations;
}

bool GameUpgradeableConfig::IsSpecSpawnItem(std::string_view id) {
    return std::find(SpecSpawnIds.begin(), SpecSpawnIds.end(), id) != SpecSpawnIds.end();
}

}  // namespace Game::Logics::Gameplay
