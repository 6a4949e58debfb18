// The result of one tap on a spawner, currency or speed-up item: the produced item (or the
// tapped item itself for currency and speed-up items) and the level data of the tapped item.
#pragma once

#include "engine/Ref.h"

namespace Game::Logics::Gameplay {

class GameBlockItem;
struct GameUpgradeableData;

struct SpawnInfo {
    engine::Ref<GameBlockItem> item;
    const GameUpgradeableData* itemData = nullptr;
};

}  // namespace Game::Logics::Gameplay
