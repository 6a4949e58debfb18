/*
 * Drives the alert from popup to answer. Both static Show overloads end in Popup, which stores the
 * texts and actions and opens the window; a button handler then hides it and runs the stored
 * action. The routine overload passes actions that write a shared answer and polls that answer.
 * _shown decides whether the handlers react, and _popups tells a waiting routine that its popup
 * was replaced.
 */
#include "global/CommonAlert.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "global/Context.h"
#include "kit/Log.h"

namespace Game::Logics::Global {

using ZRKit::UI::UIPopupAnim;

engine::Routine CommonAlert::Show(std::string content, std::string confirmTitle,
                                  std::string cancelTitle, std::shared_ptr<bool> confirmed) {
    engine::Ref<CommonAlert> alert(Context::alert().Get());
    if (!alert) {
        ZRKit::Log::Error("CommonAlert: no alert in this scene for \"" + content + "\"");
        if (confirmed) *confirmed = false;
        co_return;
    }
    // Shared, because the alert keeps the two actions stored after this routine has ended.
    auto answer = std::make_shared<int>(0);  // 0 waiting, 1 confirmed, 2 cancelled
    alert->Popup(
        content, confirmTitle, cancelTitle, [answer] { *answer = 1; }, [answer] { *answer = 2; });
    // Replaced by a later popup, or gone with its scene: not confirmed.
    int ticket = alert->popupCount();
    // If this popup made the count 3, a later one makes it 4: the wait ends with the answer still
    // 0, and confirmed becomes false. The alert is tested before its count is read, since it may
    // be gone by then.
    auto answered = [answer, alert, ticket] {
        return *answer != 0 || !alert || alert->popupCount() != ticket;
    };
    co_await engine::WaitUntil(answered);
    if (confirmed) *confirmed = *answer == 1;
}

void CommonAlert::Show(const std::string& content, std::function<void()> confirm,
                       const std::string& confirmTitle, const std::string& cancelTitle) {
    if (CommonAlert* alert = Context::alert().Get())
        alert->Popup(content, confirmTitle, cancelTitle, std::move(confirm), nullptr);
    else
        ZRKit::Log::Error("CommonAlert: no alert in this scene for \"" + content + "\"");
}

void CommonAlert::Popup(const std::string& content, const std::string& confirmTitle,
                        const std::string& cancelTitle, std::function<void()> confirm,
                        std::function<void()> cancel) {
    if (_textContent) _textContent->text = content;
    if (_textConfirmTitle) _textConfirmTitle->text = confirmTitle;
    ++_popups;
    onConfirm = std::move(confirm);
    onCancel = std::move(cancel);
    bool withCancel = !cancelTitle.empty();
    if (withCancel && _textCanelTitle) _textCanelTitle->text = cancelTitle;
    if (_btnCancel) _btnCancel->SetActive(withCancel);
    // One button stands in the middle; two share the row.
    if (_btnConfirm && _btnCancel) {
        // Confirm mirrors cancel: with cancel at x = -127 it goes to 127, and alone it goes to 0.
        float x = withCancel ? -_btnCancel->transform.localPosition.x : 0;
        _btnConfirm->transform.localPosition.x = x;
    }
    AnimShow();
}

UIPopupAnim* CommonAlert::Anim() {
    if (!_popupAnim) _popupAnim = gameObject().GetComponentInChildren<UIPopupAnim>(true);
    return _popupAnim.Get();
}

void CommonAlert::AnimShow() {
    _shown = true;
    // Restored before the animations start, as a hidden alert has scale 0 and nothing under it
    // could be seen.
    transform().localScale = {1, 1, 1};
    if (UIPopupAnim* anim = Anim()) anim->Show(UIPopupAnim::ShowSeconds);
    if (engine::Image* dim = _imgBg.Get()) {
        // Read once, before the first fade changes it; -1 means not read yet. Reading it on each
        // show could pick up 0 or a half-faded value and leave the dim too light.
        if (_dimAlpha < 0) _dimAlpha = dim->alpha();
        engine::tween::KillTarget(*dim);
        dim->SetAlpha(0);
        engine::tween::Fade(*dim, _dimAlpha, DimSeconds).Ease(engine::tween::Ease::Linear);
    }
}

void CommonAlert::AnimHide() {
    _shown = false;
    engine::Ref<CommonAlert> self(this);
    auto hidden = [self] {
        if (self) self->transform().localScale = {0, 0, 0};
    };
    if (engine::Image* dim = _imgBg.Get()) {
        // A fade-in may still be running when the answer comes quickly; two fades on one image
        // would fight over its alpha.
        engine::tween::KillTarget(*dim);
        engine::tween::Fade(*dim, 0.0f, UIPopupAnim::HideSeconds).Ease(engine::tween::Ease::InQuad);
    }
    if (UIPopupAnim* anim = Anim())
        anim->Hide(UIPopupAnim::HideSeconds).OnCompleted(hidden);
    else
        hidden();
}

void CommonAlert::OnConfirm() {
    if (!_shown) return;
    AnimHide();
    // Runs a copy, because the action may pop up the alert again and so replace onConfirm while it
    // runs. Hiding comes first for the same reason: afterwards it would close the new popup.
    if (auto action = onConfirm) action();
}

void CommonAlert::OnCancel() {
    if (!_shown) return;
    AnimHide();
    if (auto action = onCancel) action();
}

void CommonAlert::CloseForEscape() {
    if (_btnCancel && _btnCancel->activeSelf()) OnCancel();
}

}  // namespace Game::Logics::Global
