/*
 * Drives a button's skeleton through one-shot animations. Becoming active starts the appear
 * animation, whose completion starts the visible one through the listener set in Awake, and a
 * click plays the tap.
 */
#include "global/CommonSPButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace Game::Logics::Global {

void CommonSPButton::Awake() {
    _skeletonGraphic = gameObject().GetComponent<engine::SkeletonAnimation>();
    engine::Ref<CommonSPButton> self(this);
    if (_skeletonGraphic)
        _listener = _skeletonGraphic->AddCompleteListener([self](engine::TrackEntry& entry) {
            if (self && entry.name == AnimAppear) self->Play(AnimVisible);
        });
    if (auto* button = gameObject().GetComponent<engine::Button>())
        button->onClick.AddListener([self] {
            if (self) self->OnClick();
        });
}

void CommonSPButton::OnEnable() {
    // Only OnDisable clears the flag, so a repeated enable call without a disable between them
    // does not restart the animation.
    if (_isAppear) return;
    _isAppear = true;
    Play(AnimAppear);
}

void CommonSPButton::OnDisable() {
    _isAppear = false;
}

void CommonSPButton::OnDestroy() {
    // A listener id of 0 means that none was registered, as when the object has no skeleton.
    if (_listener && _skeletonGraphic) _skeletonGraphic->RemoveCompleteListener(_listener);
    ZRBehavior::OnDestroy();
}

void CommonSPButton::OnClick() {
    Play(AnimTap);
}

void CommonSPButton::Play(const char* animation) {
    engine::SkeletonAnimation* skeleton = _skeletonGraphic.Get();
    if (!skeleton) return;
    skeleton->PlayOrStart(animation, false);
}

}  // namespace Game::Logics::Global
