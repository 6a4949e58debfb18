/*
 * Wraps each ad event in an AdResult with code 0; AdPlacement drops the id, so listeners cannot
 * read it.
 */
#include "sdk/ad/MainThread.h"

#include "kit/event/EventManager.h"
#include "sdk/ad/AdResult.h"

namespace Game::Logics::SDK {

void NotifyAdEvent(ZRKit::GameEvent event, const std::string& placementId) {
    ZRKit::EventManager::Notify(event, AdResult{AdPlacement(placementId), 0});
}

}  // namespace Game::Logics::SDK
