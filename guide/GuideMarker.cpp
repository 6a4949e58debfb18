/*
 * Puts each marker into the manager's registry on Awake and takes it out on destruction, but only
 * if a manager had accepted it before.
 */
#include "guide/GuideMarker.h"

#include "guide/GuideManager.h"

namespace Game::Logics::Guide {

void GuideMarker::Awake() {
    ZRKit::ZRBehavior::Awake();
    if (GuideManager* manager = GuideManager::Instance()) {
        manager->RegisterTarget(*this);
        _registered = true;
    }
}

void GuideMarker::OnDestroy() {
    ZRKit::ZRBehavior::OnDestroy();
    if (_registered)
        if (GuideManager* manager = GuideManager::Existing()) manager->UnregisterTarget(*this);
}

}  // namespace Game::Logics::Guide
