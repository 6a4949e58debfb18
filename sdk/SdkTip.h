// How the SDK layer tells the player something (no network, no ad ready, a failed ad) without
// reaching up into the screens: the layer that owns the toast installs the handler (the common
// tip does when it wakes); with none installed the message is only logged.
#pragma once

#include <functional>
#include <string>

namespace Game::Logics::SDK {

class SdkTip {
  public:
    using Handler = std::function<void(const std::string& message)>;

    // Replaces the handler (empty: none). Main thread only.
    static void SetHandler(Handler handler);
    // Shows `message` to the player through the handler. Main thread only.
    static void Show(const std::string& message);

    SdkTip() = delete;
};

}  // namespace Game::Logics::SDK
