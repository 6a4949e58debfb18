// The local test ad network that stands in for every ad network on the desktop: it "loads"
// ads per ad unit, plays a loaded one as a full-screen overlay with a countdown, a skip and a
// close button, and answers like a real SDK from a worker thread, so the adapters' hand-off to
// the main thread is real. PlatformSettings::testAdMode picks how it answers (fill, not ready,
// no fill, error, skipped), so every path of the adapters can be played. Nothing leaves the
// process.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace Game::Logics::SDK {

// The events of one show, each called on a worker thread.
class ITestAdShowListener {
  public:
    virtual ~ITestAdShowListener() = default;
    virtual void OnShown() = 0;
    virtual void OnClicked() = 0;
    // The countdown ran out: the reward is earned.
    virtual void OnVideoComplete() = 0;
    virtual void OnSkipped() = 0;
    virtual void OnError(int code, const std::string& message) = 0;
    // The overlay went away; `completed` when the video had been watched to its end.
    virtual void OnClosed(bool completed) = 0;
};

class TestAdNetwork {
  public:
    static constexpr int NoFillCode = 20001;
    static constexpr int PlayErrorCode = 40020;
    // Seconds before a network that loads on its own tries a failed load again.
    static constexpr float SdkRetrySeconds = 10;

    // The network of the running engine (a new engine starts with nothing loaded).
    static TestAdNetwork& Get();

    using Loaded = std::function<void()>;
    using Failed = std::function<void(int code, const std::string& message)>;
    // Starts loading `unit`; `loaded` or `failed` follows on a worker thread (in NotReady mode
    // neither: the load never ends). With `sdkRetries` (networks that load on their own) a
    // failed or pending load is tried again SdkRetrySeconds later. Main thread.
    void Load(const std::string& unit, Loaded loaded, Failed failed, bool sdkRetries);
    // Whether `unit` has a loaded ad. Any thread.
    bool IsLoaded(const std::string& unit) const;
    // Plays the loaded ad of `unit` (which uses it up). False, and nothing happens, when none
    // is loaded. Main thread.
    bool Show(const std::string& unit, std::shared_ptr<ITestAdShowListener> listener);
    // Whether the overlay is up.
    bool showing() const { return _showing; }

    // Used by the overlay and the SDK stand-ins (main thread): runs `event` on a worker
    // thread (engine/WorkerAnswers.h says at which frame its answer reaches the main thread).
    static void Deliver(std::function<void()> event);
    void OverlayClosed() { _showing = false; }

  private:
    void LoadNow(const std::string& unit, Loaded loaded, Failed failed, bool sdkRetries);

    mutable std::mutex _lock;
    std::set<std::string> _loaded;  // guarded by _lock
    bool _showing = false;
};

}  // namespace Game::Logics::SDK
