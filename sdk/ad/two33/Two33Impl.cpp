/*
 * Starts the SDK and lets its callbacks switch the adapter on. Success sets _isInited and makes
 * the rewarded ad in one main-thread step, so a ready answer comes with an ad object to show.
 * Ready here means that the SDK has started, not that a video is loaded. Placement ids are
 * ignored.
 */
#include "sdk/ad/two33/Two33Impl.h"

#include "kit/Log.h"
#include "kit/native/ZRAndroidContext.h"
#include "sdk/PlatformSettings.h"
#include "sdk/ad/MainThread.h"

namespace Game::Logics::SDK {

Two33Impl::Two33Impl(std::shared_ptr<Two33Sdk> sdk)
    : AppKey(PlatformSettings::Instance().two33AppKey), _sdk(std::move(sdk)) {}

void Two33Impl::Init() {
    ZRKit::Log::Info("开始初始233广告SDK");
    // "getApplicationContext" of the current activity; the desktop's stands for both.
    _sdk->Init(ZRKit::Utils::ZRAndroidContext::GetActivity(), AppKey, weak_from_this());
}

void Two33Impl::OnInitSuccess() {
    OnMainThread(weak_from_this(), [](Two33Impl& self) {
        ZRKit::Log::Info("初始化233广告sdk成功");
        self._isInited = true;
        self._rewardedAd = std::make_unique<Two33RewardedAd>(self._sdk);
    });
}

void Two33Impl::OnInitFailed(int code, const std::string& message) {
    OnMainThread(weak_from_this(), [code, message](Two33Impl& self) {
        ZRKit::Log::Info("初始化233广告sdk失败=" + std::to_string(code) + ",msg=" + message);
        // Keeps IsReady false, so AdManager::ShowAd stops at the not-ready tip.
        self._isInited = false;
    });
}

bool Two33Impl::IsReady(const std::string&) {
    return _isInited;
}

void Two33Impl::Show(const std::string&) {
    if (_rewardedAd) _rewardedAd->Show();
}

}  // namespace Game::Logics::SDK
