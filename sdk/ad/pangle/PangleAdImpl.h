// The Pangle adapter: asks for the SDK's permissions, starts it, then makes the one rewarded
// video that every listed placement shares.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/ad/IAdChanel.h"
#include "sdk/ad/pangle/PangleRewardedAd.h"
#include "sdk/ad/pangle/PangleSdk.h"

namespace Game::Logics::SDK {

class PangleAdImpl final : public IAdChanel, public std::enable_shared_from_this<PangleAdImpl> {
  public:
    explicit PangleAdImpl(std::shared_ptr<PangleSdk> sdk);

    std::shared_ptr<PangleAdNative> _adNative;  // made after the SDK has started
    std::vector<std::string> _rewardedAdIds;
    std::map<std::string, std::shared_ptr<PangleRewardedAd>> _rewardedAds;

    void Init() override;
    bool IsReady(const std::string& placementId) override;
    void Show(const std::string& placementId) override;

  private:
    void Started(bool success, const std::string& message);

    std::shared_ptr<PangleSdk> _sdk;
};

}  // namespace Game::Logics::SDK
