#include "sdk/ad/two33/Two33RewardedAd.h"

#include "engine/i18n/Localization.h"
#include "kit/Log.h"
#include "sdk/PlatformSettings.h"
#include "sdk/SdkTip.h"
#include "sdk/ad/AdManager.h"
#include "sdk/ad/MainThread.h"

namespace Game::Logics::SDK {
namespace {

// One show's callback; it lives until the SDK and its main-thread work let go. The reward is
// paid once the video is closed; a video closed without its reward pays nothing; a failed show is
// told.
class VideoCallback final : public ITwo33VideoCallback,
                            public std::enable_shared_from_this<VideoCallback> {
  public:
    void OnAdShow() override { ZRKit::Log::Info("显示233乐园广告"); }
    void OnAdClick() override { ZRKit::Log::Info("点击233乐园广告"); }
    void OnAdComplete() override { ZRKit::Log::Info("完成233乐园广告"); }
    void OnAdReward() override {
        ZRKit::Loom::QueueOnMainThread([self = shared_from_this()] {
            ZRKit::Log::Info("领取233乐园广告奖励");
            self->_rewarded = true;
        });
    }
    void OnAdClickSkip() override { ZRKit::Log::Info("跳过233乐园广告"); }
    void OnAdClose() override {
        ZRKit::Loom::QueueOnMainThread([self = shared_from_this()] {
            self->End(self->_rewarded ? AdOutcome::Watched : AdOutcome::Skipped, false);
        });
    }
    void OnAdShowFailed(int code, const std::string& message) override {
        ZRKit::Loom::QueueOnMainThread([self = shared_from_this(), code, message] {
            std::string detail = "code=" + std::to_string(code) + " msg=" + message;
            SdkTip::Show(engine::Localization::Get().Text("sdk.ad.loadFailed") + detail);
            ZRKit::Log::Info("显示233乐园广告失败" + detail);
            self->End(AdOutcome::Failed, true);
        });
    }

  private:
    void End(AdOutcome outcome, bool told) {
        if (_ended) return;
        _ended = true;
        AdManager::EndShow(outcome, AdManager::AdDefaultID, told);
    }

    bool _rewarded = false, _ended = false;  // main thread
};

}  // namespace

// The position id is read once here, so a later change of the settings does not reach this object.
Two33RewardedAd::Two33RewardedAd(std::shared_ptr<Two33Sdk> sdk)
    : PosId(PlatformSettings::Instance().two33PosId), _sdk(std::move(sdk)) {}

void Two33RewardedAd::Show() {
    _sdk->ShowVideoAd(PosId, std::make_shared<VideoCallback>());
    ZRKit::Log::Info("显示广告" + std::to_string(PosId));
}

}  // namespace Game::Logics::SDK
