// The saved form of what a board cell holds: the base of the leveled item's record
// (GameUpgradeableItemDbo) and the fog's (GameFogItemDbo).
#pragma once

#include <string>

namespace Game::Logics::Gameplay {

struct GameBlockItemDbo {
    // A leveled item's chain id; the fog's class name "GameFog".
    std::string typeOrId;

    bool operator==(const GameBlockItemDbo&) const = default;
};

}  // namespace Game::Logics::Gameplay
