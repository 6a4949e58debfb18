// The Unity Ads adapter: one rewarded ad unit per placement, loaded at start-up and again
// after every show; a show watched to its end pays (AdSomeoneCompleted), a skipped or failed
// one pays nothing. SDK callbacks are moved to the main thread before anything else happens.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "sdk/ad/IAdChanel.h"
#include "sdk/ad/unity/UnityAdsSdk.h"
#include "sdk/ad/unity/UnityRewardedAd.h"

namespace Game::Logics::SDK {

class UnityAdImpl final : public IAdChanel,
                          public IUnityAdsListener,
                          public std::enable_shared_from_this<UnityAdImpl> {
  public:
    // Reads the game id and the ad unit from the platform settings.
    explicit UnityAdImpl(std::shared_ptr<UnityAdsSdk> sdk);

    std::string gameId;
    std::map<std::string, std::string> _rewardedIds;  // placement id -> ad unit id
    std::map<std::string, std::unique_ptr<UnityRewardedAd>> _rewardedAds;
    std::string _showingAd;

    void Init() override;
    bool IsReady(const std::string& placementId) override;
    void Show(const std::string& placementId) override;
    // Makes the ad object of a known placement (which loads it).
    void AddAd(const std::string& placementId);

    // SDK callbacks (any thread).
    void OnUnityAdsReady(const std::string& placementId) override;
    void OnUnityAdsDidError(const std::string& message) override;
    void OnUnityAdsDidStart(const std::string& placementId) override;
    void OnUnityAdsDidFinish(const std::string& placementId, UnityShowResult result) override;

  private:
    void Finished(UnityShowResult result);

    std::shared_ptr<UnityAdsSdk> _sdk;
};

}  // namespace Game::Logics::SDK
