// The modal alert: a message, a confirm button and an optional cancel button over a dimmed
// screen. One per scene that needs it; the static Show pops up Context::alert() (the wiring
// connects the scene's alert). Hidden it has scale
// 0 (it is never deactivated); it scales in over 0.3 s and out over 0.4 s.
//
//   // In a routine: waits for the player's answer.
//   auto ok = std::make_shared<bool>(false);
//   co_await engine::Nested(CommonAlert::Show("要放弃吗？", "确定", "取消", ok));
//   // Fire and forget:
//   CommonAlert::Show("体力不足", [] { ... }, "知道了");
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/ZRBehavior.h"
#include "kit/ui/IEscapeClosable.h"
#include "kit/ui/UIPopupAnim.h"

namespace Game::Logics::Global {

class CommonAlert : public ZRKit::ZRBehavior, public ZRKit::UI::IEscapeClosable {
  public:
    static constexpr const char* NetErrorTip = "common.netError";  // term keys
    static constexpr const char* RetryTitle = "common.button.retry";
    static constexpr float DimSeconds = 0.2f;  // the dim fades in and out this fast

    engine::Ref<engine::Text> _textTitle;
    engine::Ref<engine::Text> _textContent;
    engine::Ref<engine::Text> _textCanelTitle;  // the cancel button's text
    engine::Ref<engine::Text> _textConfirmTitle;
    engine::Ref<engine::Image> _imgBg;  // the dim behind the window
    engine::Ref<engine::GameObject> _btnCancel;
    engine::Ref<engine::GameObject> _btnConfirm;
    std::function<void()> onConfirm;
    std::function<void()> onCancel;
    engine::Ref<ZRKit::UI::UIPopupAnim> _popupAnim;  // found among the children on first use

    // Pops up Context::alert() and finishes when the player answers; `confirmed` (when given) is
    // set to true for the confirm button, false for cancel. It also finishes with false when
    // another popup replaces this one before an answer (its buttons now answer the other) or
    // the alert goes away, and at once, logged, when the scene has no alert.
    static engine::Routine Show(std::string content, std::string confirmTitle,
                                std::string cancelTitle = "",
                                std::shared_ptr<bool> confirmed = nullptr);
    // Pops up Context::alert() with `onConfirm`; returns at once.
    static void Show(const std::string& content, std::function<void()> onConfirm,
                     const std::string& confirmTitle, const std::string& cancelTitle = "");

    // Fills the texts, shows the cancel button only for a non-empty `cancelTitle`, then
    // AnimShow.
    void Popup(const std::string& content, const std::string& confirmTitle,
               const std::string& cancelTitle, std::function<void()> confirm,
               std::function<void()> cancel);
    void AnimShow();
    void AnimHide();
    // Button handlers: hide, then the stored action. Ignored while the alert is not shown, so
    // a second tap during the hide does not run the action twice.
    void OnConfirm();
    void OnCancel();

    bool shown() const { return _shown; }
    // How many times the alert has popped up (each Popup replaces the stored actions).
    int popupCount() const { return _popups; }
    bool IsOpenForEscape() const override { return _shown; }
    // Esc answers "cancel" when the alert has a cancel button; a confirm-only alert must be
    // answered and stays.
    void CloseForEscape() override;

  private:
    ZRKit::UI::UIPopupAnim* Anim();
    bool _shown = false;
    int _popups = 0;
    float _dimAlpha = -1;  // the dim's alpha as laid out
};

}  // namespace Game::Logics::Global
