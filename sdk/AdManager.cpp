/*
 * Logs the placement and answers false, which sends callers down their no-ad path.
 */
#include "sdk/AdManager.h"

#include "kit/Log.h"

namespace Game::Logics::SDK {

bool AdManager::ShowAd(const std::string& placementId) {
    ZRKit::Log::Info("ShowAd " + placementId + ": no ad network yet");
    return false;
}

}  // namespace Game::Logics::SDK
