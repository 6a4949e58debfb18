// The rewarded-ad button: pressing it asks the ad manager for an ad (which tells the player when
// there is no network or no ad ready) and waits for that ad only. Watched to its end, it pays
// the button's reward once; skipped, failed or never shown, the button stops waiting and pays
// nothing, and no other ad (another button's, the hand-in's) ever pays it.
//
//   ad.onAdCompleted.AddListener([self] { if (self) self->Reward(); });
//   ad.rewardIfGone = [line] { PayFor(line); };  // a watched ad outlives a redrawn card
#pragma once

#include <functional>

#include "engine/ui/Signal.h"
#include "kit/ZRBehavior.h"

namespace Game::Logics::Global {

class CommonAdButton : public ZRKit::ZRBehavior {
  public:
    engine::Signal<> onAdCompleted;  // owners add their reward here
    // The reward of an ad watched after the button was destroyed (its card was redrawn during
    // the ad), run instead of onAdCompleted; empty: such an ad pays nothing. It must not
    // reach the destroyed button or its owner.
    std::function<void()> rewardIfGone;
    bool _isShowAd = false;  // waiting for the ad this button asked for

    // Listens to a Button on the same object.
    void Awake() override;
    // The button's handler: asks for the game's one rewarded placement.
    void OnShowAd();

  private:
    void AdEnded(bool watched);
};

}  // namespace Game::Logics::Global
