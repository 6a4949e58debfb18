// The rewarded-ad button: pressing it asks the ad manager for an ad (which tells the player when
// there is no network or no ad ready), and only the button that asked is rewarded when an ad
// completes successfully. A failed or foreign result changes nothing, so after a failure the
// button keeps waiting for its ad, until it asks again or another button asks: one watched ad
// rewards only the latest request. When no ad could be shown at all, the button stops waiting.
#pragma once

#include <any>

#include "engine/ui/Signal.h"
#include "kit/ZRBehavior.h"

namespace Game::Logics::Global {

class CommonAdButton : public ZRKit::ZRBehavior {
  public:
    engine::Signal<> onAdCompleted;  // owners add their reward here
    bool _isShowAd = false;

    // Listens to AdSomeoneCompleted (priority 0) and to a Button on the same object.
    void Awake() override;
    // The button's handler: asks for the game's one rewarded placement.
    void OnShowAd();

  private:
    void AdCompleted(const std::any& payload);

    unsigned _request = 0;            // which request this button is waiting for
    static unsigned s_latestRequest;  // the last request of any ad button
};

}  // namespace Game::Logics::Global
