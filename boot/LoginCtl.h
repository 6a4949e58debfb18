// The login scene: reports the start, checks the network, starts network time and loads the
// main scene by address, retrying five times two seconds apart and then asking the player.
#pragma once

#include <functional>
#include <string>

#include "engine/Routine.h"
#include "kit/ZRBehavior.h"

namespace Game::Logics::Boot {

class LoginCtl : public ZRKit::ZRBehavior {
public:
    static constexpr int RetryMaxCount = 5;
    static constexpr double RetryDelaySeconds = 2.0;
    static constexpr const char* NetErrorTip = "网络不给力，请检查网络状况后重试！";
    static constexpr const char* RetryTitle = "重试";

    // Asks the player to retry after the automatic retries ran out: a routine that ends when the
    // player confirms. The screen layer installs the alert; without one the game logs the
    // message and retries after the usual delay.
    static inline std::function<engine::Routine(const std::string& content,
                                                const std::string& confirmTitle)>
        askRetry;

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
