/*
 * Turns a press into a rewarded-ad request and the ad's outcome into a reward. Awake connects the
 * click to OnShowAd, which raises _isShowAd; AdEnded lowers the flag before it pays, so a second
 * call for the same request pays nothing.
 */
#include "global/CommonAdButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "sdk/ad/AdManager.h"

namespace Game::Logics::Global {

void CommonAdButton::Awake() {
    if (auto* button = gameObject().GetComponent<engine::Button>()) {
        engine::Ref<CommonAdButton> self(this);
        button->onClick.AddListener([self] {
            if (self) self->OnShowAd();
        });
    }
}

void CommonAdButton::OnShowAd() {
    engine::Ref<CommonAdButton> self(this);
    _isShowAd = true;
    // rewardIfGone is copied now, because the member dies with the button; changing it during the
    // ad has no effect on this request.
    auto result = SDK::AdManager::ShowAd(
        SDK::AdManager::AdDefaultID, [self, gone = rewardIfGone](SDK::AdOutcome outcome) {
            const bool watched = outcome == SDK::AdOutcome::Watched;
            if (self)
                self->AdEnded(watched);
            else if (watched && gone)
                gone();
        });
    // Without an ad the manager has told the player; nothing is coming for this request.
    if (result != SDK::AdShowResult::Shown) _isShowAd = false;
}

void CommonAdButton::AdEnded(bool watched) {
    if (!_isShowAd) return;
    _isShowAd = false;
    if (watched) onAdCompleted.Invoke();
}

}  // namespace Game::Logics::Global
