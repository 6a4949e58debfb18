// Start-up of the outside services: the analytics of the build's channel (from the splash),
// then the channel's own platform SDK and the ad manager (from the main scene's boot).
#pragma once

#include <memory>

#include "sdk/ad/IChannel.h"

namespace Game::Logics::SDK {

class SDK {
  public:
    // The distribution channel object; null unless the channel has one (4399).
    static std::shared_ptr<IChannel>& Channel();  // the current engine's

    // Logs the channel; Ohayoo builds start nothing, 4399 builds set up their channel (which
    // starts the ad manager), every other channel starts the ad manager.
    static void Init();
    // Starts the analytics service of the channel (its app key and channel id) and writes its
    // events to analytics.log beside the save file. Once, before any event.
    static void InitGameAnalytics();

    SDK() = delete;
};

}  // namespace Game::Logics::SDK
