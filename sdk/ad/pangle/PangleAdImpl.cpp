/*
 * Starts the SDK and then, on the main thread, builds one loader and one PangleRewardedAd, stored
 * under every id in _rewardedAdIds. IsReady and Show look the id up in that map, so before the
 * start callback, or for an unlisted id, the answer is false and nothing is shown.
 */
#include "sdk/ad/pangle/PangleAdImpl.h"

#include "kit/Log.h"
#include "sdk/ad/AdManager.h"
#include "sdk/ad/MainThread.h"

namespace Game::Logics::SDK {

PangleAdImpl::PangleAdImpl(std::shared_ptr<PangleSdk> sdk)
    : _rewardedAdIds{AdManager::AdDefaultID}, _sdk(std::move(sdk)) {}

void PangleAdImpl::Init() {
    ZRKit::Log::Info("开始初始化穿山甲");
    _sdk->RequestPermissionIfNecessary();
    // The callback holds only a weak pointer, so a pending start does not keep a dropped adapter
    // alive.
    std::weak_ptr<PangleAdImpl> weak = weak_from_this();
    _sdk->Init([weak](bool success, const std::string& message) {
        OnMainThread(weak,
                     [success, message](PangleAdImpl& self) { self.Started(success, message); });
    });
}

void PangleAdImpl::Started(bool success, const std::string& message) {
    // The loader is made whatever the flag says: a failed start then fails its loads.
    ZRKit::Log::Info(std::string("穿山甲初始化回调： ") + (success ? "True" : "False") + ", " +
                     message);
    _adNative = _sdk->CreateAdNative();
    auto ad = std::make_shared<PangleRewardedAd>(_adNative, "");
    // The ad reads its id from the settings in its constructor, so the id can be set only
    // afterwards. It must be set before Load, which copies _codeId into the request.
    ad->_codeId = ad->AndroidAdId;
    for (const auto& id : _rewardedAdIds)
        _rewardedAds[id] = ad;
    ad->Load();
}

bool PangleAdImpl::IsReady(const std::string& placementId) {
    auto ad = _rewardedAds.find(placementId);
    return ad != _rewardedAds.end() && ad->second->IsLoaded();
}

void PangleAdImpl::Show(const std::string& placementId) {
    auto ad = _rewardedAds.find(placementId);
    if (ad != _rewardedAds.end()) ad->second->Show(placementId);
}

}  // namespace Game::Logics::SDK
