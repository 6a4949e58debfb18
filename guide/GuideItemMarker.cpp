/*
 * Answers the tutorial's questions about an item by asking its component on every call, so the
 * answers follow the item as it changes.
 */
#include "guide/GuideItemMarker.h"

#include "config/GameUpgradeableConfig.h"
#include "engine/GameObject.h"

namespace Game::Logics::Guide {

void GuideItemMarker::Awake() {
    Global::GuideMarker::Awake();
    // Looked up only here. Without the component GetKey gives an empty string, Level 0 and IsLock
    // false.
    _item = gameObject().GetComponent<Gameplay::GameBlockUpgradeableItem>();
}

std::string GuideItemMarker::GetKey() const {
    const Gameplay::GameBlockUpgradeableItem* item = _item.Get();
    const Gameplay::GameUpgradeableConfig* config = item ? item->Config() : nullptr;
    return config ? config->id : std::string();
}

int GuideItemMarker::Level() const {
    const Gameplay::GameBlockUpgradeableItem* item = _item.Get();
    return item ? item->Level() : 0;
}

bool GuideItemMarker::IsLock() const {
    const Gameplay::GameBlockUpgradeableItem* item = _item.Get();
    return item && item->IsLock();
}

}  // namespace Game::Logics::Guide
