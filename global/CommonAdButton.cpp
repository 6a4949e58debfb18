#include "global/CommonAdButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "sdk/ad/AdManager.h"

namespace Game::Logics::Global {

void CommonAdButton::Awake() {
    ListenEvent(
        ZRKit::GameEvent::AdSomeoneCompleted, [this](const std::any& p) { AdCompleted(p); }, 0);
    if (auto* button = gameObject().GetComponent<engine::Button>()) {
        engine::Ref<CommonAdButton> self(this);
        button->onClick.AddListener([self] {
            if (self) self->OnShowAd();
        });
    }
}

void CommonAdButton::OnDestroy() {
    RemoveListenEvent(ZRKit::GameEvent::AdSomeoneCompleted);
    ZRBehavior::OnDestroy();
}

void CommonAdButton::OnShowAd() {
    _isShowAd = true;
    // Without an ad the manager tells the player; the button keeps waiting as after a failed ad.
    SDK::AdManager::ShowAd(SDK::AdManager::AdDefaultID);
}

void CommonAdButton::AdCompleted(const std::any& payload) {
    const auto* result = std::any_cast<SDK::AdResult>(&payload);
    if (!result || !_isShowAd || result->resultCode != 0) return;
    onAdCompleted.Invoke();
    _isShowAd = false;
}

}  // namespace Game::Logics::Global
