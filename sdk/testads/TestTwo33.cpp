// The 233 ad SDK on the desktop: it starts at once and keeps one rewarded video loaded on its
// own (retrying a failed load); a show with nothing loaded fails with a code and a message.
#include "sdk/testads/TestAdSdks.h"

namespace Game::Logics::SDK {
namespace {

constexpr const char* kUnit = "233-rewarded-video";
constexpr int kNothingLoadedCode = 1002;

class TestTwo33 final : public Two33Sdk, public std::enable_shared_from_this<TestTwo33> {
  public:
    void Init(ZRKit::Native::AndroidRef, const std::string&,
              std::weak_ptr<ITwo33InitCallback> callback) override {
        TestAdNetwork::Deliver(
            [callback] { IfAlive(callback, [](auto& c) { c.OnInitSuccess(); }); });
        LoadNext();
    }
    void ShowVideoAd(std::int32_t, std::shared_ptr<ITwo33VideoCallback> callback) override {
        auto show = std::make_shared<TestAdShowCallbacks>();
        show->shown = [callback] { callback->OnAdShow(); };
        show->clicked = [callback] { callback->OnAdClick(); };
        show->error = [callback](int code, const std::string& m) {
            callback->OnAdShowFailed(code, m);
        };
        show->skipped = [callback] { callback->OnAdClickSkip(); };
        show->closed = [callback](bool completed) {
            if (completed) {
                callback->OnAdComplete();
                callback->OnAdReward();
            }
            callback->OnAdClose();
        };
        if (!TestAdNetwork::Get().Show(kUnit, show)) {
            TestAdNetwork::Deliver(
                [callback] { callback->OnAdShowFailed(kNothingLoadedCode, "no ad loaded"); });
            return;
        }
        LoadNext();
    }

  private:
    void LoadNext() {
        TestAdNetwork::Get().Load(
            kUnit, [] {}, [](int, const std::string&) {}, true);
    }
};

}  // namespace

std::shared_ptr<Two33Sdk> MakeTestTwo33() {
    return std::make_shared<TestTwo33>();
}

}  // namespace Game::Logics::SDK
