// Whether an open quest wants a board item: asked by the items for their quest mark. The map
// (above the board) answers it once it is built; until then no item is wanted.
#pragma once

#include <functional>

namespace Game::Logics::Gameplay {

class GameBlockItem;

struct QuestNeeds {
    static inline std::function<bool(const GameBlockItem&)> wanted;

    static bool IsWanted(const GameBlockItem& item) { return wanted && wanted(item); }
};

}  // namespace Game::Logics::Gameplay
