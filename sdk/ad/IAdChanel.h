// An ad network adapter: starts the network's SDK, answers whether a rewarded ad can be shown
// and shows it. The outcome comes later as an ad event on the main thread.
#pragma once

#include <string>

namespace Game::Logics::SDK {

class IAdChanel {
  public:
    virtual ~IAdChanel() = default;
    // Starts the network's SDK and begins loading ads.
    virtual void Init() = 0;
    // An ad for the placement can be shown now.
    virtual bool IsReady(const std::string& placementId) = 0;
    // Shows the ad for the placement.
    virtual void Show(const std::string& placementId) = 0;
};

}  // namespace Game::Logics::SDK
