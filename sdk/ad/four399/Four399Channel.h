// The 4399 distribution's channel: configures and starts the 4399 operate SDK, then starts the
// ad manager (so ads come only after the channel is set up).
#pragma once

#include <memory>

#include "sdk/ad/IChannel.h"
#include "sdk/ad/four399/Four399Sdk.h"

namespace Game::Logics::SDK {

class Four399Channel final : public IChannel {
  public:
    static constexpr bool IsDebug = false;

    explicit Four399Channel(std::shared_ptr<Four399OperateSdk> operate);

    const std::string GameKey;  // from the platform settings

    std::string DeviceId() const override { return {}; }
    std::string Uid() const override { return {}; }
    // `onInitCompleted` is not used.
    void Init(std::function<void()> onInitCompleted) override;

  private:
    std::shared_ptr<Four399OperateSdk> _operate;
};

}  // namespace Game::Logics::SDK
