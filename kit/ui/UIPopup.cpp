/*
 * Opens and closes a popup around an optional scale animation; a popup without one switches on or
 * off at once.
 */
#include "kit/ui/UIPopup.h"

#include "engine/GameObject.h"

namespace ZRKit::UI {

UIPopupAnim* UIPopup::Anim() {
    if (!popupAnim) popupAnim = gameObject().GetComponentInChildren<UIPopupAnim>(true);
    return popupAnim.Get();
}

void UIPopup::Open() {
    Refresh();
    if (UIPopupAnim* anim = Anim()) anim->Show(UIPopupAnim::ShowSeconds);
    gameObject().SetActive(true);
}

void UIPopup::Close() {
    UIPopupAnim* anim = Anim();
    if (!anim) {
        gameObject().SetActive(false);
        return;
    }
    // The callback runs after this call, so it checks a Ref in case the window is gone by then.
    engine::Ref<engine::GameObject> window(gameObject());
    anim->Hide(UIPopupAnim::HideSeconds).OnCompleted([window] {
        if (window) window->SetActive(false);
    });
}

bool UIPopup::isOpen() const {
    if (!gameObject().activeInHierarchy()) return false;
    // During the hide the window is still active; this flag alone marks it as closed.
    auto* anim = popupAnim.Get();
    return !(anim && anim->hidden());
}

}  // namespace ZRKit::UI
