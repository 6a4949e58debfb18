#include "sdk/testads/TestAdNetwork.h"

#include "engine/Engine.h"
#include "engine/WorkerAnswers.h"
#include "kit/Log.h"
#include "kit/Loom.h"
#include "kit/pattern/PerEngine.h"
#include "sdk/PlatformSettings.h"
#include "sdk/testads/TestAdOverlay.h"

namespace Game::Logics::SDK {
namespace {

// The current engine's network, made on first use.
struct PerRun {
    std::unique_ptr<TestAdNetwork> network;
};

}  // namespace

TestAdNetwork& TestAdNetwork::Get() {
    PerRun& run = ZRKit::PerEngine<PerRun>();
    if (!run.network) run.network = std::make_unique<TestAdNetwork>();
    return *run.network;
}

// Events go out one after another on a worker thread, in the order they were delivered, as
// from an SDK's own callback thread; in headless and recorded runs they reach the main thread
// at a frame fixed by the game's time (engine/WorkerAnswers.h).
void TestAdNetwork::Deliver(std::function<void()> event) {
    engine::WorkerAnswers::Get().Post(std::move(event));
}

void TestAdNetwork::Load(const std::string& unit, Loaded loaded, Failed failed, bool sdkRetries) {
    LoadNow(unit, std::move(loaded), std::move(failed), sdkRetries);
}

void TestAdNetwork::LoadNow(const std::string& unit, Loaded loaded, Failed failed,
                            bool sdkRetries) {
    const TestAdMode mode = PlatformSettings::Instance().testAdMode;
    if (mode == TestAdMode::NotReady || mode == TestAdMode::NoFill) {
        if (mode == TestAdMode::NoFill) Deliver([failed] { failed(NoFillCode, "no fill"); });
        // The retry reads the mode again, so a unit gets filled after the mode changes; otherwise
        // it reschedules itself every 10 seconds.
        if (sdkRetries) {
            // The network's own loader tries again later on its own thread.
            ZRKit::Loom::QueueOnMainThread(
                [unit, loaded, failed] { Get().LoadNow(unit, loaded, failed, true); },
                SdkRetrySeconds);
        }
        return;
    }
    // The unit is recorded before loaded() runs, so the callback already sees it as ready. The
    // lock is released first because IsLoaded takes the same non-recursive mutex.
    Deliver([this, unit, loaded] {
        {
            std::lock_guard guard(_lock);
            _loaded.insert(unit);
        }
        loaded();
    });
}

bool TestAdNetwork::IsLoaded(const std::string& unit) const {
    std::lock_guard guard(_lock);
    return _loaded.count(unit) > 0;
}

bool TestAdNetwork::Show(const std::string& unit, std::shared_ptr<ITestAdShowListener> listener) {
    {
        std::lock_guard guard(_lock);
        // _showing is tested first, so a show refused because of an open overlay does not use up
        // the loaded ad.
        if (_showing || !_loaded.erase(unit)) return false;
    }
    const auto& settings = PlatformSettings::Instance();
    // The show counts as started and the ad is used up, but no overlay opens: OnError is the only
    // event, and _showing stays false.
    if (settings.testAdMode == TestAdMode::Error) {
        Deliver([listener] { listener->OnError(PlayErrorCode, "test ad failed to play"); });
        return true;
    }
    ZRKit::Log::Info("test ad network: showing " + unit);
    _showing = true;
    TestAdOverlay::Open(std::move(listener), settings.testAdCountdownSeconds,
                        settings.testAdMode == TestAdMode::Skipped
                            ? std::optional<float>(settings.testAdSkippedAfterSeconds)
                            : std::nullopt);
    return true;
}

}  // namespace Game::Logics::SDK
