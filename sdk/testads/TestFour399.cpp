// The 4399 ad union and operate SDKs on the desktop: the ad union starts at once; its rewarded
// video loads when made and again after each show (retrying a failed load on its own); the
// reward's "complete" comes when the countdown ends, before the close.
#include "kit/Log.h"
#include "sdk/testads/TestAdSdks.h"

namespace Game::Logics::SDK {
namespace {

// Holds only an ad unit name and a weak listener; whether an ad is loaded is kept by TestAdNetwork
// under that unit. The callbacks copy the weak pointer instead of capturing this, so they may run
// after the video object is gone, and a dead listener is skipped by IfAlive.
class TestFour399Video final : public Four399RewardVideo {
  public:
    TestFour399Video(std::string unit, std::weak_ptr<IFour399RewardVideoListener> listener)
        : _unit(std::move(unit)), _listener(std::move(listener)) {
        // Loading starts inside the constructor, so the listener must be ready for OnVideoAdLoaded
        // or OnVideoAdFailed before CreateRewardVideo has returned the video.
        Load();
    }
    bool IsReady() override { return TestAdNetwork::Get().IsLoaded(_unit); }
    void Show() override {
        auto l = _listener;
        auto show = std::make_shared<TestAdShowCallbacks>();
        show->shown = [l] { IfAlive(l, [](auto& x) { x.OnVideoAdShow(); }); };
        show->clicked = [l] { IfAlive(l, [](auto& x) { x.OnVideoAdClicked(); }); };
        show->complete = [l] { IfAlive(l, [](auto& x) { x.OnVideoAdComplete(); }); };
        // This listener takes only a message, so the numeric code is dropped.
        show->error = [l](int, const std::string& m) {
            IfAlive(l, [&](auto& x) { x.OnVideoAdFailed(m); });
        };
        // The completed flag is dropped because the close carries no reward here: a listener has
        // to remember an earlier OnVideoAdComplete to tell an earned reward from an early close.
        show->closed = [l](bool) { IfAlive(l, [](auto& x) { x.OnVideoAdClosed(); }); };
        // The next load is requested only when the network accepted the show; a refused show
        // starts no further load from here.
        if (TestAdNetwork::Get().Show(_unit, show)) Load();
    }

  private:
    void Load() {
        auto l = _listener;
        TestAdNetwork::Get().Load(
            _unit, [l] { IfAlive(l, [](auto& x) { x.OnVideoAdLoaded(); }); },
            [l](int, const std::string& m) { IfAlive(l, [&](auto& x) { x.OnVideoAdFailed(m); }); },
            true);
    }

    std::string _unit;
    std::weak_ptr<IFour399RewardVideoListener> _listener;
};

class TestFour399AdUnion final : public Four399AdUnionSdk {
  public:
    void Init(ZRKit::Native::AndroidRef, const std::string&, bool,
              std::weak_ptr<IFour399InitListener> listener) override {
        // Success goes through Deliver instead of being called in line, and the listener is looked
        // up at delivery, so one destroyed in between is not called.
        TestAdNetwork::Deliver([listener] { IfAlive(listener, [](auto& l) { l.OnSucceed(); }); });
    }
    std::shared_ptr<Four399RewardVideo> CreateRewardVideo(
        ZRKit::Native::AndroidRef, const std::string& posId,
        std::weak_ptr<IFour399RewardVideoListener> listener) override {
        return std::make_shared<TestFour399Video>(posId, std::move(listener));
    }
    void ShowPlatformToast(const std::string& text) override {
        ZRKit::Log::Info("platform toast: " + text);
    }
};

class TestFour399Operate final : public Four399OperateSdk {
  public:
    void SetConfig(const Four399OperateConfig& config) override {
        ZRKit::Log::Info("test 4399 operate: game key " + config.gameKey +
                         (config.debugEnabled ? ", debug" : ""));
    }
    void Init(ZRKit::Native::AndroidRef) override { ZRKit::Log::Info("test 4399 operate: init"); }
};

}  // namespace

std::shared_ptr<Four399AdUnionSdk> MakeTestFour399AdUnion() {
    return std::make_shared<TestFour399AdUnion>();
}
std::shared_ptr<Four399OperateSdk> MakeTestFour399Operate() {
    return std::make_shared<TestFour399Operate>();
}

}  // namespace Game::Logics::SDK
