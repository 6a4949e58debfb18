/*
 * Forwards load requests for one fixed ad unit to the SDK, starting from the constructor.
 */
#include "sdk/ad/unity/UnityRewardedAd.h"

namespace Game::Logics::SDK {

UnityRewardedAd::UnityRewardedAd(std::string adUnitId, UnityAdsSdk& sdk)
    : AdUnitId(std::move(adUnitId)), _sdk(sdk) {
    Load();
}

void UnityRewardedAd::Load() {
    _sdk.Load(AdUnitId);
}

}  // namespace Game::Logics::SDK
