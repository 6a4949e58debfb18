// The calls of the 4399 ad union SDK and of the 4399 operate SDK that the adapter and the
// channel use. Callbacks come from the Android side (any thread). On the desktop the local
// test ad network answers (TestAdSdks).
#pragma once

#include <memory>
#include <string>

#include "kit/native/AndroidObject.h"

namespace Game::Logics::SDK {

class IFour399InitListener {
  public:
    virtual ~IFour399InitListener() = default;
    virtual void OnSucceed() = 0;
    virtual void OnFailed(const std::string& message) = 0;
};

class IFour399RewardVideoListener {
  public:
    virtual ~IFour399RewardVideoListener() = default;
    virtual void OnVideoAdLoaded() = 0;
    virtual void OnVideoAdShow() = 0;
    virtual void OnVideoAdClicked() = 0;
    virtual void OnVideoAdComplete() = 0;
    virtual void OnVideoAdFailed(const std::string& message) = 0;
    virtual void OnVideoAdClosed() = 0;
};

// The ad union's rewarded-video object: made for a position id, which starts its loading.
class Four399RewardVideo {
  public:
    virtual ~Four399RewardVideo() = default;
    virtual bool IsReady() = 0;
    // On the Android UI thread (the desktop's main thread).
    virtual void Show() = 0;
};

class Four399AdUnionSdk {
  public:
    virtual ~Four399AdUnionSdk() = default;
    virtual void Init(ZRKit::Native::AndroidRef activity, const std::string& appId, bool flag,
                      std::weak_ptr<IFour399InitListener> listener) = 0;
    virtual std::shared_ptr<Four399RewardVideo> CreateRewardVideo(
        ZRKit::Native::AndroidRef activity, const std::string& posId,
        std::weak_ptr<IFour399RewardVideoListener> listener) = 0;
    // The platform's own short toast.
    virtual void ShowPlatformToast(const std::string& text) = 0;
};

// "cn.m4399.operate.OperateCenter" and its configuration builder.
struct Four399OperateConfig {
    bool debugEnabled = false;
    std::string gameKey;
    int orientation = 1;
};

class Four399OperateSdk {
  public:
    virtual ~Four399OperateSdk() = default;
    virtual void SetConfig(const Four399OperateConfig& config) = 0;
    virtual void Init(ZRKit::Native::AndroidRef activity) = 0;
};

}  // namespace Game::Logics::SDK
