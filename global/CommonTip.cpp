/*
 * Shows short messages as a toast, including those of the SDK layer, which Awake routes to Show.
 * Show fits the pill to the text, stops what is still running and starts the fade and the rise
 * together; the end of the rise then schedules the way out.
 */
#include "global/CommonTip.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "sdk/SdkTip.h"

namespace Game::Logics::Global {

namespace tween = engine::tween;

void CommonTip::Awake() {
    engine::Ref<CommonTip> self(this);
    SDK::SdkTip::SetHandler([self](const std::string& msg) {
        if (self) self->Show(msg);
    });
}

void CommonTip::Show(const std::string& msg) {
    engine::GameObject& toast = gameObject();
    if (_textMsg) {
        _textMsg->text = msg;
        // The pill hugs the text.
        _textMsg->gameObject().rect.size.x = MaxWidth - TextPadding;
        // Measured with the text box at its widest, 640 - 88 = 552. A text 300 wide gives a pill
        // of 388, while one of 100 gives 188 and is raised to 260.
        float width = _textMsg->PreferredSize().x + TextPadding;
        toast.rect.size.x = std::clamp(width, MinWidth, MaxWidth);
    }
    // 1. Stop the running fade and movement.
    tween::KillTarget(toast);
    // The fade targets the group and the movement targets the object, so each needs its own stop.
    if (_canvasGroup) tween::KillTarget(*_canvasGroup);
    // 2. Fade in while rising into place.
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0);
        tween::Fade(*_canvasGroup, 1.0f, FadeSeconds).Ease(tween::Ease::Linear);
    }
    toast.transform.localPosition = {0, -Rise, 0};
    engine::Ref<CommonTip> self(this);
    tween::LocalMove(toast, {0, 0, 0}, FadeSeconds).Ease(tween::Ease::Linear).OnComplete([self] {
        // 3. After a second, fade out while rising on.
        if (!self) return;
        if (self->_canvasGroup)
            tween::Fade(*self->_canvasGroup, 0.0f, FadeSeconds)
                .Ease(tween::Ease::Linear)
                .Delay(HoldSeconds);
        tween::LocalMove(self->gameObject(), {0, Rise, 0}, FadeSeconds)
            .Ease(tween::Ease::Linear)
            .Delay(HoldSeconds);
    });
}

}  // namespace Game::Logics::Global
