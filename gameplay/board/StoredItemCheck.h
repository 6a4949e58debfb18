// Whether a stored item (the board's, the bag's or the queue's) names an item of the catalogue,
// and its name for the player when it cannot be placed.
#pragma once

#include <optional>
#include <string>

#include "database/board/GameUpgradeableItemDbo.h"
#include "engine/Json.h"

namespace Game::Logics::Gameplay::StoredItemCheck {

// Why `item` names no item of the catalogue, to follow the item's place in the record
// (" names an unknown chain \"x\"", ".level 9 is outside its chain"), or nothing when it does.
std::optional<std::string> Problem(const GameUpgradeableItemDbo& item);
// The name of the stored item `item` (as it stood in the file, readable or not) for the player:
// its level's name, its chain's when the level is unknown, "an unknown item" otherwise.
std::string Name(const engine::Json& item);

}  // namespace Game::Logics::Gameplay::StoredItemCheck
