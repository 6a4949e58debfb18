/*
 * Drives the scale of one object with a single tween: starting a show or hide kills the one
 * before, so two never compete for the scale.
 */
#include "kit/ui/UIPopupAnim.h"

#include "engine/tween/Tweens.h"

namespace ZRKit::UI {

using engine::tween::Ease;

UIPopupAnim& UIPopupAnim::Show(float duration) {
    _tween.Kill();
    _hidden = false;
    engine::GameObject& object = gameObject();
    object.transform.localScale = {0, 0, 0};
    _tween = engine::tween::Scale(object, 1.0f, duration).Ease(Ease::OutBack).Link(object);
    return *this;
}

UIPopupAnim& UIPopupAnim::Hide(float duration) {
    _tween.Kill();
    _hidden = true;
    // Drops an action left from an earlier hide, which would otherwise run at the end of this one
    // as well.
    onCompleted = nullptr;
    engine::GameObject& object = gameObject();
    engine::Ref<UIPopupAnim> self(this);
    _tween = engine::tween::Scale(object, 0.0f, duration)
                 .Ease(Ease::InBack)
                 .Link(object)
                 .OnComplete([self] {
                     // The component may be gone when the tween ends.
                     if (!self) return;
                     auto action = self->onCompleted;  // the action may replace it
                     if (action) action();
                 });
    return *this;
}

UIPopupAnim& UIPopupAnim::OnCompleted(std::function<void()> action) {
    onCompleted = std::move(action);
    return *this;
}

}  // namespace ZRKit::UI
