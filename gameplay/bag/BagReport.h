// The "bag" section of the state report (the script's `state` command): what the strip, the
// bag popup and the item detail panel show now.
//
//   {"strip": [{"name": "SeedBag", "level": 1, "cooling": true}],
//    "popup": {"shown": true, "slots": [{"name": "Flower", "level": 1, ...}, null, {"buy": 50}]},
//    "detail": {"shown": false}}
#pragma once

#include "engine/Json.h"

namespace Game::Logics::Gameplay {

class GameInventoryItemList;

engine::Json BagReport(const GameInventoryItemList& strip);

}  // namespace Game::Logics::Gameplay
