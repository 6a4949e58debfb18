// Pangle on the desktop: the SDK starts at once; each load request answers once (loaded and
// cached, or an error); the loaded ad plays once.
#include "sdk/testads/TestAdSdks.h"

namespace Game::Logics::SDK {
namespace {

// One loaded ad as handed to the game. It carries just the unit name, and ShowRewardVideoAd passes
// that name to TestAdNetwork, which decides whether something is there to play.
class TestPangleVideoAd final : public PangleRewardVideoAd {
  public:
    explicit TestPangleVideoAd(std::string unit) : _unit(std::move(unit)) {}
    void SetRewardAdInteractionListener(
        std::weak_ptr<IPangleRewardAdInteractionListener> listener) override {
        _listener = listener;
    }
    void ShowRewardVideoAd() override {
        // The listener is copied when the show starts, so it must be set before this call; setting
        // another one later does not affect the running show.
        auto l = _listener;
        auto show = std::make_shared<TestAdShowCallbacks>();
        show->shown = [l] { IfAlive(l, [](auto& x) { x.OnAdShow(); }); };
        show->clicked = [l] { IfAlive(l, [](auto& x) { x.OnAdVideoBarClick(); }); };
        // The reward is verified as part of completion, straight after OnVideoComplete and before
        // the close, with a fixed valid result of amount 1.
        show->complete = [l] {
            IfAlive(l, [](auto& x) {
                x.OnVideoComplete();
                x.OnRewardVerify(true, 1, "reward");
            });
        };
        show->skipped = [l] { IfAlive(l, [](auto& x) { x.OnVideoSkip(); }); };
        show->error = [l](int, const std::string&) {
            IfAlive(l, [](auto& x) { x.OnVideoError(); });
        };
        show->closed = [l](bool) { IfAlive(l, [](auto& x) { x.OnAdClose(); }); };
        // A refused show is reported as OnVideoError through Deliver, so the caller hears of it by
        // callback just as with an error during the show.
        if (!TestAdNetwork::Get().Show(_unit, show))
            TestAdNetwork::Deliver([l] { IfAlive(l, [](auto& x) { x.OnVideoError(); }); });
    }

  private:
    std::string _unit;
    std::weak_ptr<IPangleRewardAdInteractionListener> _listener;
};

class TestPangleAdNative final : public PangleAdNative {
  public:
    void LoadRewardVideoAd(const PangleAdSlot& slot,
                           std::weak_ptr<IPangleRewardVideoAdListener> listener) override {
        // Copied because slot is a reference that may be gone when the answer comes.
        std::string unit = slot.codeId;
        TestAdNetwork::Get().Load(
            unit,
            [listener, unit] {
                // The ad is created only if the listener still lives, and the listener receives
                // shared ownership of it. Loaded is announced before cached, both within the same
                // delivery.
                IfAlive(listener, [&](auto& l) {
                    l.OnRewardVideoAdLoad(std::make_shared<TestPangleVideoAd>(unit));
                    l.OnRewardVideoCached();
                });
            },
            [listener](int code, const std::string& message) {
                IfAlive(listener, [&](auto& l) { l.OnError(code, message); });
            },
            false);
    }
};

class TestPangle final : public PangleSdk {
  public:
    void RequestPermissionIfNecessary() override {}
    void Init(std::function<void(bool, const std::string&)> callback) override {
        // The callback is called unchecked, so it must hold a function: calling an empty
        // std::function throws.
        TestAdNetwork::Deliver([callback] { callback(true, "test ad network"); });
    }
    std::shared_ptr<PangleAdNative> CreateAdNative() override {
        return std::make_shared<TestPangleAdNative>();
    }
};

}  // namespace

std::shared_ptr<PangleSdk> MakeTestPangle() {
    return std::make_shared<TestPangle>();
}

}  // namespace Game::Logics::SDK
