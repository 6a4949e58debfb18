// Rewarded video ads: the one placement the game uses and the call that shows an ad. The ad
// networks arrive with the SDK layer; until then ShowAd reports that no ad is available and the
// caller tells the player (the toast NoAdTip). The outcome of a shown ad is announced with
// GameEvent::AdSomeoneCompleted carrying an AdResult.
#pragma once

#include <string>

namespace Game::Logics::SDK {

// The outcome of a rewarded ad.
struct AdResult {
    std::string placementId;
    int code = 0;  // 0: watched to the end (reward it); anything else: failed or skipped
};

class AdManager {
  public:
    static constexpr const char* AdDefaultID = "rewardedVideo";
    static constexpr const char* NoAdTip = "广告暂不可用";

    // Shows a rewarded ad for `placementId`; false when none can be shown, so the caller shows
    // the toast NoAdTip ("广告暂不可用"). No ad network is wired in yet: always false, and
    // nothing is announced.
    static bool ShowAd(const std::string& placementId);
};

}  // namespace Game::Logics::SDK
