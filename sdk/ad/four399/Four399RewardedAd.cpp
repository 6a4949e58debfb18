/*
 * Turns the 4399 video's callbacks into one end per show. Show raises a flag, a completed video
 * sets a second one, and the close or failure that finds the first flag up lowers it and calls
 * AdManager::EndShow. The callbacks that touch these flags are queued to the main thread and
 * dropped if this object has gone.
 */
#include "sdk/ad/four399/Four399RewardedAd.h"

#include "kit/Log.h"
#include "sdk/PlatformSettings.h"
#include "sdk/ad/AdManager.h"
#include "sdk/ad/MainThread.h"

namespace Game::Logics::SDK {

Four399RewardedAd::Four399RewardedAd() : AdPos(PlatformSettings::Instance().four399AdPos) {}

void Four399RewardedAd::Create(Four399AdUnionSdk& sdk, ZRKit::Native::AndroidRef activity) {
    ZRKit::Log::Info("加载广告1 " + AdPos);
    _adUnionReward = sdk.CreateRewardVideo(std::move(activity), AdPos, weak_from_this());
    ZRKit::Log::Info("加载广告2 " + AdPos);
}

void Four399RewardedAd::Show() {
    if (!_adUnionReward || !_adUnionReward->IsReady()) return;
    _isShowing = true;
    // Reset for each show; otherwise an ad closed early after a watched one would count as
    // Watched.
    _isCompleted = false;
    _adUnionReward->Show();
}

void Four399RewardedAd::OnVideoAdLoaded() {
    OnMainThread(weak_from_this(), [](Four399RewardedAd& self) {
        ZRKit::Log::Info("4399广告加载完毕");
        self._isReady = true;
    });
}

void Four399RewardedAd::OnVideoAdShow() {
    ZRKit::Log::Info("4399广告显示");
}
void Four399RewardedAd::OnVideoAdClicked() {
    ZRKit::Log::Info("点击4399广告");
}

// Records the fact and ends nothing: complete then close gives Watched, close alone gives Skipped.
void Four399RewardedAd::OnVideoAdComplete() {
    OnMainThread(weak_from_this(), [](Four399RewardedAd& self) {
        ZRKit::Log::Info("4399广告完成");
        self._isCompleted = true;
    });
}

void Four399RewardedAd::OnVideoAdFailed(const std::string& message) {
    OnMainThread(weak_from_this(), [message](Four399RewardedAd& self) {
        ZRKit::Log::Info("4399广告异常：" + message);
        // The same callback reports failed loads; only a show in progress ends here.
        if (!self._isShowing) return;
        self._isShowing = false;
        AdManager::EndShow(AdOutcome::Failed, AdManager::AdDefaultID);
    });
}

void Four399RewardedAd::OnVideoAdClosed() {
    OnMainThread(weak_from_this(), [](Four399RewardedAd& self) {
        ZRKit::Log::Info("4399广告关闭");
        if (!self._isShowing) return;
        // Lowered before EndShow because the payee may start another show from there, and clearing
        // the flag afterwards would wipe the new show's.
        self._isShowing = false;
        AdManager::EndShow(self._isCompleted ? AdOutcome::Watched : AdOutcome::Skipped,
                           AdManager::AdDefaultID);
    });
}

}  // namespace Game::Logics::SDK
