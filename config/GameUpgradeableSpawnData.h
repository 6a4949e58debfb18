// One product of a spawner level: which template, at which level, how often in the fixed
// sequence, and with which probability in the weighted choice.
#pragma once

#include <vector>

#include "config/ItemTemplate.h"

namespace Game::Logics::Gameplay {

struct GameUpgradeableSpawnData {
    const ItemTemplate* spawnItem = nullptr;  // the product's template
    int level = 1;                            // the product's level
    int fixedAmount = 1;                      // times the Fixed mode gives this entry
    float weight = 0;                         // probability (0..1] in the Weight mode
    std::vector<int> _levelRange;             // editor only: the selectable levels

    // Editor action: refills _levelRange with 1 .. the product's number of looks.
    void OnChangeItem() {
        _levelRange.clear();
        int n = spawnItem ? spawnItem->SkinCount() : 0;
        for (int i = 1; i <= n; ++i)
            _levelRange.push_back(i);
    }
};

}  // namespace Game::Logics::Gameplay
