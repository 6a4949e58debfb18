/*
 * Start hands the load to a coroutine that tries the scene, waits and tries again until a load
 * succeeds, so control returns to the engine between attempts. The retry counter lives in the
 * object and goes back to 0 after each round, once the player has answered or, with nobody to ask,
 * after one more delay.
 */
#include "boot/LoginCtl.h"

#include "boot/RetryPrompt.h"
#include "engine/Engine.h"
#include "engine/i18n/Localization.h"
#include "global/Context.h"
#include "kit/Log.h"
#include "kit/net/NetState.h"
#include "sdk/analytics/AnalyticsEvent.h"
#include "sdk/time/NetworkTime.h"

namespace Game::Logics::Boot {

void LoginCtl::Awake() {
    using SDK::AnalyticsEvent;
    AnalyticsEvent::OeTrace(AnalyticsEvent::OeEventType::Activate);
    AnalyticsEvent::OeTrace(AnalyticsEvent::OeEventType::OpenApp);
}

void LoginCtl::Start() {
    ZRKit::Net::NetState::Check();
    // Only a build or a run that turns network time on asks a server; otherwise the device
    // clock rules and nothing is sent.
    if (ZRKit::NetworkTime::IsOpen()) ZRKit::NetworkTime::Instance().InitTime();
    LoadSceneAddressable("main_scene");
}

void LoginCtl::LoadSceneAddressable(const std::string& key) {
    StartRoutine(LoadLoop(key));
}

// The key is taken by value: the coroutine goes on after its caller has returned, when the
// temporary string made in Start is gone.
engine::Routine LoginCtl::LoadLoop(std::string key) {
    auto& scenes = engine::Engine::Current().scenes();
    for (;;) {
        auto load = scenes.LoadSceneAsync(key);
        auto loaded = [load] { return load->done(); };
        co_await engine::WaitUntil(loaded);
        if (load->status == engine::SceneLoad::Status::Succeeded) co_return;
        ZRKit::Log::Error("LoadScene - fail! \"" + key + "\"");
        // The counter goes up after each delay, so the first load and five retries must fail
        // before this holds: counts 0 to 4 wait, 5 asks.
        if (_curRetryCount > 4) {
            auto& terms = engine::Localization::Get();
            // Copies kept in the coroutine's frame, so the strings AskRetry takes by reference
            // outlive the wait for the answer.
            const std::string netError = terms.Text(NetErrorTip), retry = terms.Text(RetryTitle);
            if (RetryPrompt* prompt = Global::Context::OptionalOf<RetryPrompt>().Get()) {
                co_await engine::Nested(prompt->AskRetry(netError, retry));
            } else if (Global::Context::alert()) {
                co_await engine::Nested(Global::CommonAlert::Show(netError, retry));
            } else {
                ZRKit::Log::Error(netError);
                co_await engine::WaitRealSeconds{RetryDelaySeconds};
            }
            _curRetryCount = 0;
            continue;
        }
        co_await engine::WaitRealSeconds{RetryDelaySeconds};
        ++_curRetryCount;
        ZRKit::Log::Info("下载失败开始重试：" + std::to_string(_curRetryCount) + "/" +
                         std::to_string(RetryMaxCount));
    }
}

}  // namespace Game::Logics::Boot
