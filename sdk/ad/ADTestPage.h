// A page that stands in for a real ad while an ad network is being wired up: its two buttons
// report the ad as watched (AdSomeoneCompleted) or skipped (AdSomeoneSkipped), then the page
// goes away. No game code creates it.
#pragma once

#include <string>

#include "kit/ZRBehavior.h"

namespace Game::Logics::SDK {

class ADTestPage : public ZRKit::ZRBehavior {
  public:
    std::string _placementId;

    void Init(const std::string& placementId) { _placementId = placementId; }
    void OnCompletedAD();
    void OnSkippedAD();
};

}  // namespace Game::Logics::SDK
