// The 233 rewarded video of the settings' position id: each show gets a fresh callback, whose
// reward pays (AdSomeoneCompleted) and whose show failure is told to the player.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/ad/two33/Two33Sdk.h"

namespace Game::Logics::SDK {

class Two33RewardedAd {
  public:
    explicit Two33RewardedAd(std::shared_ptr<Two33Sdk> sdk);

    const std::int32_t PosId;

    void Show();

  private:
    std::shared_ptr<Two33Sdk> _sdk;
};

}  // namespace Game::Logics::SDK
