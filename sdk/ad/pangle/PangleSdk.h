// The calls of the Pangle SDK that the adapter uses: start-up, the ad loader, the rewarded
// video and their listeners. Callbacks may come on any thread. On the desktop the local test
// ad network answers (TestAdSdks).
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Game::Logics::SDK {

// What a rewarded-video request asks for.
struct PangleAdSlot {
    std::string codeId;
    bool supportDeepLink = true;
    int imageWidth = 1080, imageHeight = 1920;
    std::string userId;
    std::string mediaExtra = "media_extra";
    bool vertical = true;
};

class IPangleRewardAdInteractionListener {
  public:
    virtual ~IPangleRewardAdInteractionListener() = default;
    virtual void OnAdShow() = 0;
    virtual void OnAdVideoBarClick() = 0;
    virtual void OnAdClose() = 0;
    virtual void OnVideoComplete() = 0;
    virtual void OnVideoSkip() = 0;
    virtual void OnVideoError() = 0;
    virtual void OnRewardVerify(bool verified, int amount, const std::string& name) = 0;
};

class PangleRewardVideoAd {
  public:
    virtual ~PangleRewardVideoAd() = default;
    virtual void SetRewardAdInteractionListener(
        std::weak_ptr<IPangleRewardAdInteractionListener> listener) = 0;
    virtual void ShowRewardVideoAd() = 0;
};

class IPangleRewardVideoAdListener {
  public:
    virtual ~IPangleRewardVideoAdListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnRewardVideoAdLoad(std::shared_ptr<PangleRewardVideoAd> ad) = 0;
    virtual void OnRewardVideoCached() = 0;
    virtual void OnExpressRewardVideoAdLoad(std::shared_ptr<PangleRewardVideoAd> ad) = 0;
};

class PangleAdNative {
  public:
    virtual ~PangleAdNative() = default;
    virtual void LoadRewardVideoAd(const PangleAdSlot& slot,
                                   std::weak_ptr<IPangleRewardVideoAdListener> listener) = 0;
};

class PangleSdk {
  public:
    virtual ~PangleSdk() = default;
    virtual void RequestPermissionIfNecessary() = 0;
    // `callback(success, message)` comes once, on any thread.
    virtual void Init(std::function<void(bool, const std::string&)> callback) = 0;
    virtual std::shared_ptr<PangleAdNative> CreateAdNative() = 0;
};

}  // namespace Game::Logics::SDK
