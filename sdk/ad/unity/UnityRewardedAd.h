// One Unity Ads rewarded ad unit: made with its id, it asks the SDK to load at once.
#pragma once

#include <string>

#include "sdk/ad/unity/UnityAdsSdk.h"

namespace Game::Logics::SDK {

class UnityRewardedAd {
  public:
    UnityRewardedAd(std::string adUnitId, UnityAdsSdk& sdk);
    // Asks the SDK to load the unit again.
    void Load();

    const std::string AdUnitId;

  private:
    UnityAdsSdk& _sdk;
};

}  // namespace Game::Logics::SDK
