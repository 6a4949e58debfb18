/*
 * Plays a 233 rewarded video and turns the SDK's answers into game events. Show hands the SDK a
 * callback object, which then works without the ad object. Its show, click and complete events are
 * logged on the calling thread, while reward and failure are queued to the main thread, where they
 * raise the game event or show a tip.
 */
#include "sdk/ad/two33/Two33RewardedAd.h"

#include "engine/i18n/Localization.h"
#include "kit/Log.h"
#include "sdk/PlatformSettings.h"
#include "sdk/SdkTip.h"
#include "sdk/ad/AdManager.h"
#include "sdk/ad/MainThread.h"

namespace Game::Logics::SDK {
namespace {

// One show's callback; it lives as long as the SDK holds it.
class VideoCallback final : public ITwo33VideoCallback {
  public:
    void OnAdShow() override { ZRKit::Log::Info("显示233乐园广告"); }
    void OnAdClick() override { ZRKit::Log::Info("点击233乐园广告"); }
    void OnAdComplete() override { ZRKit::Log::Info("完成233乐园广告"); }
    void OnAdReward() override {
        ZRKit::Loom::QueueOnMainThread([] {
            ZRKit::Log::Info("领取233乐园广告奖励");
            NotifyAdEvent(ZRKit::GameEvent::AdSomeoneCompleted, AdManager::AdDefaultID);
        });
    }
    void OnAdShowFailed(int code, const std::string& message) override {
        // Code and message are captured by value because the lambda runs later, when the SDK's
        // string reference may be gone.
        ZRKit::Loom::QueueOnMainThread([code, message] {
            std::string detail = "code=" + std::to_string(code) + " msg=" + message;
            SdkTip::Show(engine::Localization::Get().Text("sdk.ad.loadFailed") + detail);
            ZRKit::Log::Info("显示233乐园广告失败" + detail);
        });
    }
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
