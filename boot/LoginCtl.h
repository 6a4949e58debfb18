// The login scene: reports the start, checks the network, starts network time and loads the
// main scene by address, retrying five times two seconds apart and then asking the player:
// through the port RetryPrompt when one is connected (tests), else with the scene's alert, with
// no cancel button; with no alert the message is logged and the retry follows the usual delay.
#pragma once

#include <string>

#include "engine/Routine.h"
#include "global/CommonAlert.h"
#include "kit/ZRBehavior.h"

namespace Game::Logics::Boot {

class LoginCtl : public ZRKit::ZRBehavior {
  public:
    static constexpr int RetryMaxCount = 5;
    static constexpr double RetryDelaySeconds = 2.0;
    static constexpr const char* NetErrorTip = Global::CommonAlert::NetErrorTip;
    static constexpr const char* RetryTitle = Global::CommonAlert::RetryTitle;

    void Awake() override;
    void Start() override;

    // Loads `key` (replacing the current scene) until it succeeds.
    void LoadSceneAddressable(const std::string& key);
    int retryCount() const { return _curRetryCount; }

  private:
    engine::Routine LoadLoop(std::string key);
    int _curRetryCount = 0;
};

}  // namespace Game::Logics::Boot
