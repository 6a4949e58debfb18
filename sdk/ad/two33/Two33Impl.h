// The 233 platform's adapter: starts the SDK with the application context and the app key;
// once it reports success every show is left to the SDK, which loads on its own.
#pragma once

#include <memory>
#include <string>

#include "sdk/ad/IAdChanel.h"
#include "sdk/ad/two33/Two33RewardedAd.h"
#include "sdk/ad/two33/Two33Sdk.h"

namespace Game::Logics::SDK {

class Two33Impl final : public IAdChanel,
                        public ITwo33InitCallback,
                        public std::enable_shared_from_this<Two33Impl> {
  public:
    explicit Two33Impl(std::shared_ptr<Two33Sdk> sdk);

    const std::string AppKey;
    bool _isInited = false;
    std::unique_ptr<Two33RewardedAd> _rewardedAd;  // made when the SDK has started

    void Init() override;
    bool IsReady(const std::string& placementId) override;
    void Show(const std::string& placementId) override;

    void OnInitSuccess() override;
    void OnInitFailed(int code, const std::string& message) override;

  private:
    std::shared_ptr<Two33Sdk> _sdk;
};

}  // namespace Game::Logics::SDK
