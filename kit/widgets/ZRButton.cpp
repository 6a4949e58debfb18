/*
 * Shrinks the target on a press and springs it back on a click or exit. _held marks a press still
 * awaiting its release, and both tweens are computed from _originScale, so repeated presses do not
 * add up. Usable() gates the press and the click but not the exit, so a button disabled while held
 * can still return to size.
 */
#include "kit/widgets/ZRButton.h"

#include "engine/tween/Tweens.h"
#include "kit/widgets/ClickSound.h"

namespace ZRKit {

engine::GameObject* ZRButton::AnimTarget() const {
    if (IsChangeAnimTarget()) return _animTarget.Get();
    return &gameObject();
}

void ZRButton::Awake() {
    if (!_btn) _btn = engine::Ref<engine::Button>(gameObject().GetComponent<engine::Button>());
}

void ZRButton::Start() {
    // A press may already have recorded the scale; reading it again now could store the shrunken
    // size.
    if (_hasOrigin) return;
    if (engine::GameObject* target = AnimTarget()) {
        _originScale = target->transform.localScale;
        _hasOrigin = true;
    }
}

bool ZRButton::Usable() const {
    // A greyed or locked button gives no feedback, as it does nothing.
    const engine::Button* b = _btn.Get();
    return !b || b->IsInteractable();
}

void ZRButton::OnPointerDown(const engine::PointerEvent&) {
    if (!_isOpenClickAnim || !Usable()) return;
    engine::GameObject* target = AnimTarget();
    if (!target) return;
    if (!_hasOrigin) {
        _originScale = target->transform.localScale;
        _hasOrigin = true;
    }
    // Ends the running tween first, so that press and release do not both drive the scale. An
    // origin of 1.2 shrinks to 1.08.
    engine::tween::KillTarget(*target);
    engine::tween::Scale(*target, _originScale * PressScale, PressSeconds).Unscaled().Link(*target);
    _held = true;
}

void ZRButton::OnPointerClick(const engine::PointerEvent&) {
    if (!Usable()) return;
    if (_isOpenClickSound) ClickSound::Play(_isPlayCloseSound);
    if (_isOpenClickAnim) Release();
}

void ZRButton::OnPointerExit(const engine::PointerEvent&) {
    if (_isOpenClickAnim) Release();
}

void ZRButton::Release() {
    // The finger lifting over the button both clicks and exits it: spring back once.
    if (!_held) return;
    _held = false;
    engine::GameObject* target = AnimTarget();
    if (!target) return;
    engine::tween::KillTarget(*target);
    engine::tween::Scale(*target, _originScale, ReleaseSeconds)
        .Ease(engine::tween::Ease::OutElastic)
        .Unscaled()
        .Link(*target);
}

}  // namespace ZRKit
