// The calls of the 233 platform's ad SDK that the adapter uses. Callbacks come from the
// Android side (any thread). On the desktop the local test ad network answers (TestAdSdks).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kit/native/AndroidObject.h"

namespace Game::Logics::SDK {

class ITwo33InitCallback {
  public:
    virtual ~ITwo33InitCallback() = default;
    virtual void OnInitSuccess() = 0;
    virtual void OnInitFailed(int code, const std::string& message) = 0;
};

class ITwo33VideoCallback {
  public:
    virtual ~ITwo33VideoCallback() = default;
    virtual void OnAdShow() = 0;
    virtual void OnAdClick() = 0;
    virtual void OnAdComplete() = 0;
    virtual void OnAdReward() = 0;
    virtual void OnAdShowFailed(int code, const std::string& message) = 0;
    // The player skipped the video.
    virtual void OnAdClickSkip() = 0;
    // The video went away (after its reward, a skip or a close).
    virtual void OnAdClose() = 0;
};

class Two33Sdk {
  public:
    virtual ~Two33Sdk() = default;
    virtual void Init(ZRKit::Native::AndroidRef applicationContext, const std::string& appKey,
                      std::weak_ptr<ITwo33InitCallback> callback) = 0;
    virtual void ShowVideoAd(std::int32_t posId, std::shared_ptr<ITwo33VideoCallback> callback) = 0;
};

}  // namespace Game::Logics::SDK
