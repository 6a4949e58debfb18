// One chain of items: a sequence of levels from 1 to openLevel. Its id (a 36-character GUID)
// names the chain in every save record and lookup. Loaded from assets/items/chains/.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "config/GameUpgradeableData.h"
#include "config/ItemTemplate.h"
#include "config/SpawnRelation.h"

namespace Game::Logics::Gameplay {

class GameUpgradeableConfig {
  public:
    // The chains of the four currency items.
    static constexpr std::string_view DiamondId = "520a1a4e-ad9a-40cf-85cc-be83961ef9c7";
    static constexpr std::string_view GoldId = "1fd8bea1-6b81-426e-a98c-802000f5c358";
    static constexpr std::string_view ExpId = "5a22507d-34d5-42ed-bce3-ecbc4e88ea8f";
    static constexpr std::string_view EnergyId = "242e8902-0904-477e-8187-e88ffb2ef2c4";
    // Diamond, gold, experience, energy.
    static constexpr std::array<std::string_view, 4> SpecSpawnIds = {DiamondId, GoldId, ExpId,
                                                                     EnergyId};

    std::string id;                        // chain id (GUID)
    std::string category;                  // free text, shown as the item's category
    const ItemTemplate* prefab = nullptr;  // the template of every level of the chain
    std::vector<int> _openLevelList;       // editor only
    int openLevel = 1;                     // the highest level; items there no longer merge
    // Optional template that replaces an item the moment a merge brings it to openLevel.
    const ItemTemplate* convertItem = nullptr;
    std::vector<GameUpgradeableData> dataList;  // entry k describes level k + 1

    // "assets/items/chains/<name>.json", for messages.
    std::string file;

    // The level data of `level` (1-based), or null outside dataList.
    const GameUpgradeableData* DataOf(int level) const;

    // Every level of this chain that spawns `item` at `level`, in dataList order.
    std::vector<SpawnRelation> FindSpawnRelationList(const ItemTemplate* item, int level) const;

    // True for the four currency chains.
    static bool IsSpecSpawnItem(std::string_view id);
};

}  // namespace Game::Logics::Gameplay
