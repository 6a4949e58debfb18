// The rewarded-ad button: pressing it asks the ad manager for an ad (which tells the player when
// there is no network or no ad ready), and only the button that asked is rewarded when an ad
// completes successfully. A failed or foreign result changes nothing, so
// after a failure the button keeps waiting for its ad.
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
    void OnDestroy() override;
    // The button's handler: asks for the game's one rewarded placement.
    void OnShowAd();

  private:
    void AdCompleted(const std::any& payload);
};

}  // namespace Game::Logics::Global
