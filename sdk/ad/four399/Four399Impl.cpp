/*
 * Starts the ad union and, once it reports success, builds the one rewarded video on the main
 * thread. Until then _rewardedAd is null, so IsReady is false and Show does nothing. Placement ids
 * are ignored because the ad position comes from the settings.
 */
#include "sdk/ad/four399/Four399Impl.h"

#include "kit/Log.h"
#include "kit/native/ZRAndroidContext.h"
#include "sdk/PlatformSettings.h"
#include "sdk/ad/MainThread.h"

namespace Game::Logics::SDK {

Four399Impl::Four399Impl(std::shared_ptr<Four399AdUnionSdk> sdk)
    : AppId(PlatformSettings::Instance().four399AdUnionAppId), _sdk(std::move(sdk)) {}

void Four399Impl::Init() {
    _adContext = ZRKit::Utils::ZRAndroidContext::GetActivity();
    _sdk->ShowPlatformToast("InitSDK");
    _sdk->Init(_adContext, AppId, true, weak_from_this());
}

void Four399Impl::OnSucceed() {
    OnMainThread(weak_from_this(), [](Four399Impl& self) {
        ZRKit::Log::Info("4399初始化成功");
        // Creation takes two steps because Create hands out weak_from_this(), which is still empty
        // inside a constructor.
        self._rewardedAd = std::make_shared<Four399RewardedAd>();
        self._rewardedAd->Create(*self._sdk, self._adContext);
    });
}

void Four399Impl::OnFailed(const std::string&) {
    ZRKit::Log::Info("4399初始化失败");
}

bool Four399Impl::IsReady(const std::string&) {
    return _rewardedAd && _rewardedAd->IsReady();
}

void Four399Impl::Show(const std::string&) {
    if (_rewardedAd) _rewardedAd->Show();
}

}  // namespace Game::Logics::SDK
