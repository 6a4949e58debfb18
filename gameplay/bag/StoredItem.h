// A display of a stored item for the bag's views: its chain's template cloned under `parent`
// with the record's whole state (a cooling spawner shows its ring), without the tap sparkle,
// at `scale`.
#pragma once

#include "database/board/GameUpgradeableItemDbo.h"
#include "engine/GameObject.h"

namespace Game::Logics::Gameplay {

class GameBlockUpgradeableItem;

// Null when the record names no chain of the catalogue or a level outside it.
GameBlockUpgradeableItem* CloneStoredItem(const GameUpgradeableItemDbo& dbo,
                                          engine::GameObject& parent, float scale);

}  // namespace Game::Logics::Gameplay
