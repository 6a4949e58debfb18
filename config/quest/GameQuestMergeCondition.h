// One thing a quest asks for: `quantity` items of the chain of `prefab` at `level`.
#pragma once

#include <vector>

#include "config/ItemTemplate.h"

namespace Game::Logics::Gameplay {

struct GameQuestMergeCondition {
    const ItemTemplate* prefab = nullptr;  // its chain is the one asked for
    int quantity = 1;                      // items needed (>= 1)
    int level = 1;                         // level within the chain (1-based)
    std::vector<int> _levelList;           // editor aid; never read at run time
};

// An empty record kept for the editor's sake.
struct GameQuestUnlockCondition {};

}  // namespace Game::Logics::Gameplay
