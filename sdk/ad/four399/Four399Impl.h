// The 4399 ad union adapter: starts the SDK with the current activity and the app id, then
// makes the rewarded video; nothing is ready before the SDK has started.
#pragma once

#include <memory>
#include <string>

#include "sdk/ad/IAdChanel.h"
#include "sdk/ad/four399/Four399RewardedAd.h"
#include "sdk/ad/four399/Four399Sdk.h"

namespace Game::Logics::SDK {

class Four399Impl final : public IAdChanel,
                          public IFour399InitListener,
                          public std::enable_shared_from_this<Four399Impl> {
  public:
    explicit Four399Impl(std::shared_ptr<Four399AdUnionSdk> sdk);

    const std::string AppId;
    ZRKit::Native::AndroidRef _adContext;
    std::shared_ptr<Four399RewardedAd> _rewardedAd;

    void Init() override;
    bool IsReady(const std::string& placementId) override;
    void Show(const std::string& placementId) override;

    void OnSucceed() override;
    void OnFailed(const std::string& message) override;

  private:
    std::shared_ptr<Four399AdUnionSdk> _sdk;
};

}  // namespace Game::Logics::SDK
