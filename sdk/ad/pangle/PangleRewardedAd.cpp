/*
 * Runs a cycle of load, show and reload around one kept ad. Load asks the network, the load
 * callback stores the ad, and Show plays it with this object as listener; a close or video error
 * ends the show through AdManager, drops the ad and arranges the next load. Callbacks that touch
 * the object's state hop to the main thread through a weak reference, so the object must be owned
 * by a shared_ptr.
 */
#include "sdk/ad/pangle/PangleRewardedAd.h"

#include "engine/i18n/Localization.h"
#include "kit/Log.h"
#include "kit/event/GameEvent.h"
#include "sdk/PlatformSettings.h"
#include "sdk/SdkTip.h"
#include "sdk/ad/AdManager.h"
#include "sdk/ad/MainThread.h"

namespace Game::Logics::SDK {

PangleRewardedAd::PangleRewardedAd(std::shared_ptr<PangleAdNative> adNative, std::string codeId)
    : AndroidAdId(PlatformSettings::Instance().pangleAndroidCodeId),
      iOSAdId(PlatformSettings::Instance().pangleIosCodeId),
      _codeId(std::move(codeId)),
      _adNative(std::move(adNative)) {}

void PangleRewardedAd::Load() {
    ZRKit::Log::Info("加载广告 " + _codeId);
    PangleAdSlot slot;
    slot.codeId = _codeId;
    // Without a shared_ptr owner weak_from_this is empty, and the result of the load could not
    // reach this object.
    _adNative->LoadRewardVideoAd(slot, weak_from_this());
}

void PangleRewardedAd::Show(const std::string& placementId) {
    if (!_rewardVideoAd) return;
    _isCompleted = false;
    // The interaction callbacks carry no placement, so they log and report under the id kept here.
    _placementId = placementId;
    _rewardVideoAd->SetRewardAdInteractionListener(weak_from_this());
    _rewardVideoAd->ShowRewardVideoAd();
}

// Concerns a load, not a show, so it tips the player but leaves AdShows alone. The code and
// message are copied into the lambda, which runs after this call has returned.
void PangleRewardedAd::OnError(int code, const std::string& message) {
    OnMainThread(weak_from_this(), [code, message](PangleRewardedAd& self) {
        const std::string codeText = std::to_string(code);
        std::string text = engine::Localization::Get().Format(
            "sdk.ad.rewardedLoadFailed",
            {{"code", codeText}, {"message", message}, {"id", self._placementId}});
        ZRKit::Log::Warning(text);
        SdkTip::Show(text);
        // Code -1, for example, queues a Load 10 seconds later, while code 0 queues none. The wait
        // holds only a weak reference, so it doesn't keep this object alive.
        if (code != 0)
            OnMainThread(
                self.weak_from_this(), [](PangleRewardedAd& s) { s.Load(); }, RetrySeconds);
    });
}

void PangleRewardedAd::OnRewardVideoAdLoad(std::shared_ptr<PangleRewardVideoAd> ad) {
    // The lambda shares ownership of the ad, keeping it alive until the main thread has stored it.
    OnMainThread(weak_from_this(), [ad](PangleRewardedAd& self) {
        self._rewardVideoAd = ad;
        ZRKit::Log::Info("加载广告" + self._placementId + "成功");
    });
}

void PangleRewardedAd::OnRewardVideoCached() {
    ZRKit::Log::Info("广告缓存了");
}

// Only logs; the ad that Show plays is the one stored by OnRewardVideoAdLoad.
void PangleRewardedAd::OnExpressRewardVideoAdLoad(std::shared_ptr<PangleRewardVideoAd>) {
    OnMainThread(weak_from_this(), [](PangleRewardedAd& self) {
        ZRKit::Log::Info("Express 加载广告" + self._placementId + "成功");
    });
}

void PangleRewardedAd::OnAdShow() {
    OnMainThread(weak_from_this(), [](PangleRewardedAd& self) {
        ZRKit::Log::Info("广告显示 " + self._placementId);
        NotifyAdEvent(ZRKit::GameEvent::AdSomeoneShow, self._placementId);
    });
}

void PangleRewardedAd::OnVideoComplete() {
    OnMainThread(weak_from_this(), [](PangleRewardedAd& self) {
        ZRKit::Log::Info("广告完成 " + self._placementId);
        self._isCompleted = true;
    });
}

void PangleRewardedAd::OnVideoSkip() {
    OnMainThread(weak_from_this(), [](PangleRewardedAd& self) {
        ZRKit::Log::Info("广告跳过 " + self._placementId);
        // The event goes out before the payee is called, the reverse of a watched ad, where
        // EndShow calls the payee first.
        NotifyAdEvent(ZRKit::GameEvent::AdSomeoneSkipped, self._placementId);
        AdManager::EndShow(AdOutcome::Skipped, self._placementId);
    });
}

void PangleRewardedAd::OnAdClose() {
    OnMainThread(weak_from_this(), [](PangleRewardedAd& self) {
        ZRKit::Log::Info("广告关闭 " + self._placementId + " " +
                         (self._isCompleted ? "True" : "False"));
        // The show ends here unless its skip has ended it already.
        AdManager::EndShow(self._isCompleted ? AdOutcome::Watched : AdOutcome::Skipped,
                           self._placementId);
        // A loaded ad serves one show. IsLoaded is false from here until the load below delivers
        // another.
        self._rewardVideoAd.reset();
        self.Load();
    });
}

void PangleRewardedAd::OnVideoError() {
    OnMainThread(weak_from_this(), [](PangleRewardedAd& self) {
        AdManager::EndShow(AdOutcome::Failed, self._placementId);
        // Drops the failed ad, so Show returns early until a later load stores a new one.
        self._rewardVideoAd.reset();
        OnMainThread(
            self.weak_from_this(), [](PangleRewardedAd& s) { s.Load(); }, RetrySeconds);
    });
}

}  // namespace Game::Logics::SDK
