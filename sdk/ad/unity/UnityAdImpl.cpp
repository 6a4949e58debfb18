/*
 * Runs Unity rewarded ads by placement id. The constructor maps the default placement to the
 * settings' unit, Init starts the SDK and makes an ad object for each mapped placement, and
 * IsReady and Show reach the SDK through that object. Show notes the placement, and the finish
 * callback hops to the main thread, where that placement is loaded again and the outcome goes to
 * AdManager.
 */
#include "sdk/ad/unity/UnityAdImpl.h"

#include "kit/Log.h"
#include "sdk/PlatformSettings.h"
#include "sdk/ad/AdManager.h"
#include "sdk/ad/MainThread.h"

namespace Game::Logics::SDK {

UnityAdImpl::UnityAdImpl(std::shared_ptr<UnityAdsSdk> sdk) : _sdk(std::move(sdk)) {
    const auto& settings = PlatformSettings::Instance();
    gameId = settings.unityGameId;
    _rewardedIds[AdManager::AdDefaultID] = settings.unityRewardedAdUnitId;
}

void UnityAdImpl::Init() {
    _sdk->Initialize(gameId, false);
    // weak_from_this is empty until a shared_ptr owns the object, so registering cannot move into
    // the constructor.
    _sdk->AddListener(weak_from_this());
    for (const auto& [placement, unit] : _rewardedIds)
        AddAd(placement);
}

void UnityAdImpl::AddAd(const std::string& placementId) {
    auto id = _rewardedIds.find(placementId);
    // An unmapped placement is dropped here, so IsReady keeps answering false for it and Show does
    // nothing.
    if (id == _rewardedIds.end()) return;
    _rewardedAds[placementId] = std::make_unique<UnityRewardedAd>(id->second, *_sdk);
}

bool UnityAdImpl::IsReady(const std::string& placementId) {
    auto ad = _rewardedAds.find(placementId);
    if (ad == _rewardedAds.end()) {
        AddAd(placementId);
        // A mapped placement has only just been asked to load, so the answer is no; the next call
        // asks the SDK.
        return false;
    }
    return _sdk->IsReady(ad->second->AdUnitId);
}

void UnityAdImpl::Show(const std::string& placementId) {
    auto ad = _rewardedAds.find(placementId);
    if (ad == _rewardedAds.end()) {
        AddAd(placementId);
        return;
    }
    _sdk->Show(ad->second->AdUnitId);
    _showingAd = placementId;
}

void UnityAdImpl::OnUnityAdsReady(const std::string& placementId) {
    ZRKit::Log::Info("OnUnityAdsReady : " + placementId);
}

void UnityAdImpl::OnUnityAdsDidError(const std::string& message) {
    ZRKit::Log::Info("OnUnityAdsDidError : " + message);
}

void UnityAdImpl::OnUnityAdsDidStart(const std::string&) {}

void UnityAdImpl::OnUnityAdsDidFinish(const std::string&, UnityShowResult result) {
    OnMainThread(weak_from_this(), [result](UnityAdImpl& self) { self.Finished(result); });
}

void UnityAdImpl::Finished(UnityShowResult result) {
    // Whatever unit the callback names, the placement last shown is loaded again.
    auto ad = _rewardedAds.find(_showingAd);
    if (ad != _rewardedAds.end())
        ad->second->Load();
    else
        AddAd(_showingAd);
    switch (result) {
        case UnityShowResult::Finished:
            AdManager::EndShow(AdOutcome::Watched, AdManager::AdDefaultID);
            break;
        case UnityShowResult::Skipped:
            AdManager::EndShow(AdOutcome::Skipped, AdManager::AdDefaultID);
            break;
        case UnityShowResult::Failed:
            AdManager::EndShow(AdOutcome::Failed, AdManager::AdDefaultID);
            break;
    }
}

}  // namespace Game::Logics::SDK
