// Pangle's one rewarded video: loads at once when made, keeps the loaded ad, shows it, and turns
// the interaction callbacks into ad events on the main thread. A close after the video was
// watched to its end pays; a new ad loads at once after a close, and 10 seconds after a load
// error (code not 0) or a video error.
#pragma once

#include <memory>
#include <string>

#include "sdk/ad/pangle/PangleSdk.h"

namespace Game::Logics::SDK {

class PangleRewardedAd final : public IPangleRewardVideoAdListener,
                               public IPangleRewardAdInteractionListener,
                               public std::enable_shared_from_this<PangleRewardedAd> {
  public:
    static constexpr float RetrySeconds = 10;

    // Call Load after making it (a shared object is needed for the listeners).
    PangleRewardedAd(std::shared_ptr<PangleAdNative> adNative, std::string codeId);

    std::string AndroidAdId, iOSAdId;  // from the platform settings
    std::string _codeId;
    std::shared_ptr<PangleAdNative> _adNative;
    std::shared_ptr<PangleRewardVideoAd> _rewardVideoAd;  // null while none is loaded
    std::string _placementId;                             // empty until the first show
    bool _isCompleted = false;

    void Load();
    bool IsLoaded() const { return _rewardVideoAd != nullptr; }
    void Show(const std::string& placementId);

    // Load listener (any thread).
    void OnError(int code, const std::string& message) override;
    void OnRewardVideoAdLoad(std::shared_ptr<PangleRewardVideoAd> ad) override;
    void OnRewardVideoCached() override;
    void OnExpressRewardVideoAdLoad(std::shared_ptr<PangleRewardVideoAd> ad) override;
    // Interaction listener (any thread).
    void OnAdShow() override;
    void OnAdVideoBarClick() override {}
    void OnAdClose() override;
    void OnVideoComplete() override;
    void OnVideoSkip() override;
    void OnVideoError() override;
    void OnRewardVerify(bool, int, const std::string&) override {}
};

}  // namespace Game::Logics::SDK
