#include "sdk/AdManager.h"

#include "boot/Context.h"
#include "global/CommonTip.h"
#include "kit/Log.h"

namespace Game::Logics::SDK {

void AdManager::ShowAd(const std::string& placementId) {
    ZRKit::Log::Info("ShowAd " + placementId + ": no ad network yet");
    if (auto* tip = Global::Context::tip.Get()) tip->Show(NoAdTip);
}

}  // namespace Game::Logics::SDK
