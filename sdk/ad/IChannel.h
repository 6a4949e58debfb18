// A distribution channel's own platform SDK (only the 4399 channel has one).
#pragma once

#include <functional>
#include <string>

namespace Game::Logics::SDK {

class IChannel {
  public:
    virtual ~IChannel() = default;
    virtual std::string DeviceId() const = 0;
    virtual std::string Uid() const = 0;
    // Sets up the channel's SDK; `onInitCompleted` may be empty.
    virtual void Init(std::function<void()> onInitCompleted) = 0;
};

}  // namespace Game::Logics::SDK
