// Unity Ads on the desktop: ad units load on their own (a failed load is retried by the SDK),
// a show ends with finished, skipped or failed.
#include "kit/Log.h"
#include "sdk/testads/TestAdSdks.h"

namespace Game::Logics::SDK {
namespace {

// Adapts TestAdNetwork's per-show callbacks to one listener that is told the unit name with ready,
// start and finish. Load and Show copy the current listener when called, so AddListener has to
// come first.
class TestUnityAds final : public UnityAdsSdk {
  public:
    void Initialize(const std::string& gameId, bool testMode) override {
        ZRKit::Log::Info("test ad network: Unity Ads game " + gameId +
                         (testMode ? " (test mode)" : ""));
    }
    // There is a single slot: a second listener replaces the first.
    void AddListener(std::weak_ptr<IUnityAdsListener> listener) override { _listener = listener; }
    void Load(const std::string& unit) override {
        auto listener = _listener;
        TestAdNetwork::Get().Load(
            unit,
            [listener, unit] { IfAlive(listener, [&](auto& l) { l.OnUnityAdsReady(unit); }); },
            [listener](int, const std::string& message) {
                // The error carries only the message, so the listener cannot tell from it which
                // unit failed.
                IfAlive(listener, [&](auto& l) { l.OnUnityAdsDidError(message); });
            },
            true);
    }
    bool IsReady(const std::string& unit) override { return TestAdNetwork::Get().IsLoaded(unit); }
    void Show(const std::string& unit) override {
        auto listener = _listener;
        // The shared ending for skip, error and completion; it owns copies of the unit and the
        // weak listener, so it can outlive this call.
        auto finish = [listener, unit](UnityShowResult r) {
            IfAlive(listener, [&](auto& l) { l.OnUnityAdsDidFinish(unit, r); });
        };
        auto show = std::make_shared<TestAdShowCallbacks>();
        show->shown = [listener, unit] {
            IfAlive(listener, [&](auto& l) { l.OnUnityAdsDidStart(unit); });
        };
        show->skipped = [finish] { finish(UnityShowResult::Skipped); };
        show->error = [finish](int, const std::string&) { finish(UnityShowResult::Failed); };
        // Only a completed close sends a result. A skip is reported by its own callback, so
        // sending one here for an uncompleted close would finish the show twice.
        show->closed = [finish](bool completed) {
            if (completed) finish(UnityShowResult::Finished);
        };
        // A show that could not start still ends with Failed, so a caller waiting for the finish
        // is not left hanging.
        if (!TestAdNetwork::Get().Show(unit, show))
            TestAdNetwork::Deliver([finish] { finish(UnityShowResult::Failed); });
    }

  private:
    std::weak_ptr<IUnityAdsListener> _listener;
};

}  // namespace

std::shared_ptr<UnityAdsSdk> MakeTestUnityAds() {
    return std::make_shared<TestUnityAds>();
}

}  // namespace Game::Logics::SDK
