// The test ad network's full-screen "video": a dark backdrop over everything, a sponsor card
// with its product, a "skip" pill, a countdown pill that turns into a close button when the
// reward is earned, and a progress bar. It reports every step to the show's listener on a
// worker thread, as a real ad SDK does, and removes itself when closed. Countdown in unscaled
// seconds, so a paused game (time scale 0) still plays the ad.
#pragma once

#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/testads/TestAdNetwork.h"

namespace Game::Logics::SDK {

class TestAdOverlay : public engine::Component {
  public:
    static constexpr int SortingOrder = 1000;  // above every popup
    static constexpr const char* ObjectName = "TestAdOverlay";
    static constexpr float FadeSeconds = 0.2f;

    // Builds the overlay in the active scene and starts the countdown of `seconds`. With
    // `skipAfter`, the player's skip is played that many seconds in (the Skipped mode).
    static TestAdOverlay& Open(std::shared_ptr<ITestAdShowListener> listener, float seconds,
                               std::optional<float> skipAfter);

    // The buttons' actions.
    void Skip();
    void Close();
    void Click();

    void Start() override;
    void Update() override;

    bool completed() const { return _completed; }

  private:
    void Refresh();
    void End(bool skipped);

    std::shared_ptr<ITestAdShowListener> _listener;
    float _seconds = 5, _elapsed = 0;
    std::optional<float> _skipAfter;
    bool _completed = false, _ended = false;
    engine::Ref<engine::CanvasGroup> _group;
    engine::Ref<engine::Text> _countdown;
    engine::Ref<engine::Image> _countdownPill, _progress;
    engine::Ref<engine::GameObject> _close, _skip;
};

}  // namespace Game::Logics::SDK
