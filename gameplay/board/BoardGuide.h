// The tutorial's named board events ("Merge_Item", "Spawn_Item", ...), sent on the event bus
// as GuideEventChecker with the name as payload.
#pragma once

#include <string>

#include "kit/event/EventManager.h"

namespace Game::Logics::Gameplay::BoardGuide {

inline void Emit(const char* name) {
    ZRKit::EventManager::Notify(ZRKit::GameEvent::GuideEventChecker, std::string(name));
}

// The item discovery record (the highest level seen of every chain) joins here with the fog
// and special items; until then discoveries are not kept.
inline void RecordDiscovered(const std::string& /*chainId*/, int /*level*/) {}

}  // namespace Game::Logics::Gameplay::BoardGuide
