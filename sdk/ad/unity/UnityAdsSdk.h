// The calls of the Unity Ads SDK that the adapter uses, and its listener. Callbacks may come on
// any thread. On the desktop the local test ad network answers (TestAdSdks).
#pragma once

#include <memory>
#include <string>

namespace Game::Logics::SDK {

enum class UnityShowResult { Failed, Skipped, Finished };

class IUnityAdsListener {
  public:
    virtual ~IUnityAdsListener() = default;
    virtual void OnUnityAdsReady(const std::string& placementId) = 0;
    virtual void OnUnityAdsDidError(const std::string& message) = 0;
    virtual void OnUnityAdsDidStart(const std::string& placementId) = 0;
    virtual void OnUnityAdsDidFinish(const std::string& placementId, UnityShowResult result) = 0;
};

class UnityAdsSdk {
  public:
    virtual ~UnityAdsSdk() = default;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    // The SDK keeps a weak reference: the listener must outlive nothing.
    virtual void AddListener(std::weak_ptr<IUnityAdsListener> listener) = 0;
    virtual void Load(const std::string& adUnitId) = 0;
    virtual bool IsReady(const std::string& adUnitId) = 0;
    virtual void Show(const std::string& adUnitId) = 0;
};

}  // namespace Game::Logics::SDK
