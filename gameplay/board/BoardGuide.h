// What the board tells the rest of the game in passing: the tutorial's named board events
// ("Merge_Item", "Spawn_Item", ...), sent on the event bus as GuideEventChecker with the name
// as payload, and the items the player has discovered.
#pragma once

#include <string>

#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"

namespace Game::Logics::Gameplay::BoardGuide {

inline void Emit(const char* name) {
    ZRKit::EventManager::Notify(ZRKit::GameEvent::GuideEventChecker, std::string(name));
}

// Records that the player has had chain `chainId` at `level` (the item discovery record).
void RecordDiscovered(const std::string& chainId, int level);

}  // namespace Game::Logics::Gameplay::BoardGuide
