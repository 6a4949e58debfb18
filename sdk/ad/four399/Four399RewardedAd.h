// The 4399 ad union's rewarded video of the settings' position: made when the SDK has started
// (which loads it); a video watched to its end pays once the ad is closed, a closed one that
// was not pays nothing, and a show that fails says so.
#pragma once

#include <memory>
#include <string>

#include "sdk/ad/four399/Four399Sdk.h"

namespace Game::Logics::SDK {

class Four399RewardedAd final : public IFour399RewardVideoListener,
                                public std::enable_shared_from_this<Four399RewardedAd> {
  public:
    Four399RewardedAd();

    const std::string AdPos;
    std::shared_ptr<Four399RewardVideo> _adUnionReward;
    bool _isReady = false;
    bool _isShowing = false;    // a show was asked and has not ended
    bool _isCompleted = false;  // the video of that show was watched to its end

    // Creates the ad union's object (call once after making this one).
    void Create(Four399AdUnionSdk& sdk, ZRKit::Native::AndroidRef activity);
    bool IsReady() const { return _adUnionReward && _adUnionReward->IsReady(); }
    void Show();

    void OnVideoAdLoaded() override;
    void OnVideoAdShow() override;
    void OnVideoAdClicked() override;
    void OnVideoAdComplete() override;
    void OnVideoAdFailed(const std::string& message) override;
    void OnVideoAdClosed() override;
};

}  // namespace Game::Logics::SDK
