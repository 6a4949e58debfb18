#include "global/CommonAdButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "sdk/ad/AdManager.h"

namespace Game::Logics::Global {

unsigned CommonAdButton::s_latestRequest = 0;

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

void CommonAdButton::OnShowAd() {
    _isShowAd = true;
    _request = ++s_latestRequest;
    // Without an ad the manager has told the player; nothing is coming for this request.
    if (SDK::AdManager::ShowAd(SDK::AdManager::AdDefaultID) != SDK::AdShowResult::Shown)
        _isShowAd = false;
}

void CommonAdButton::AdCompleted(const std::any& payload) {
    const auto* result = std::any_cast<SDK::AdResult>(&payload);
    if (!result || !_isShowAd || result->resultCode != 0) return;
    if (_request != s_latestRequest) {  // another button's ad: this request was given up
        _isShowAd = false;
        return;
    }
    onAdCompleted.Invoke();
    _isShowAd = false;
}

}  // namespace Game::Logics::Global
