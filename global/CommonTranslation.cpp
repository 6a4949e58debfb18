/*
 * Covers and uncovers the screen by playing a skeleton animation and copying its pose to the
 * cover. Show and Hide both go through Play, which stores the action, activates the object and
 * sets the first pose. Update then follows the animation, and the complete listener leads to
 * Completed, which sets the end pose and runs the action.
 */
#include "global/CommonTranslation.h"

#include "engine/GameObject.h"

namespace Game::Logics::Global {

void CommonTranslation::Awake() {
    Listen();
}

void CommonTranslation::Listen() {
    // Called from Awake and from each Play, so whichever first finds the skeleton set registers,
    // and the id check keeps it to one listener.
    if (_listener || !_skeletonGraphic) return;
    engine::Ref<CommonTranslation> self(this);
    _listener = _skeletonGraphic->AddCompleteListener([self](engine::TrackEntry& entry) {
        if (self) self->Completed(entry);
    });
}

void CommonTranslation::OnDestroy() {
    if (_listener && _skeletonGraphic) _skeletonGraphic->RemoveCompleteListener(_listener);
    _listener = 0;
    ZRBehavior::OnDestroy();
}

void CommonTranslation::Show(std::function<void()> completed) {
    Play(AnimTranslationAppear, std::move(completed));
}

void CommonTranslation::Hide(std::function<void()> completed) {
    Play(AnimTranslationDisappear, std::move(completed));
}

void CommonTranslation::Play(const char* animation, std::function<void()> completed) {
    // Drops an action still waiting from an earlier play without running it.
    onCompleted = std::move(completed);
    _playing = animation;
    gameObject().SetActive(true);
    Listen();
    // The first frame shows the animation's start: covered or not yet.
    bool appear = _playing == AnimTranslationAppear;
    ApplyPose(appear ? 0.0f : 1.0f, appear ? 0.0f : 1.0f);
    engine::SkeletonAnimation* skeleton = _skeletonGraphic.Get();
    if (!skeleton) return;
    skeleton->PlayOrStart(animation, false);
}

void CommonTranslation::Update() {
    engine::SkeletonAnimation* skeleton = _skeletonGraphic.Get();
    if (skeleton && skeleton->GetCurrent(0))
        ApplyPose(skeleton->pose().alpha, skeleton->pose().fill);
}

void CommonTranslation::ApplyPose(float alpha, float fill) {
    if (_cover) _cover->SetAlpha(alpha);
    if (_wipe) _wipe->SetFillAmount(fill);
}

void CommonTranslation::Completed(const engine::TrackEntry& entry) {
    bool disappeared = entry.name == AnimTranslationDisappear;
    // Sets the exact end values, so the result does not depend on the last pose that Update
    // copied.
    ApplyPose(disappeared ? 0.0f : 1.0f, disappeared ? 0.0f : 1.0f);
    // Emptied before the call, so that an action which starts the next play can store its own
    // completion without losing it here.
    auto action = std::move(onCompleted);
    onCompleted = nullptr;
    if (action) action();
    // The action may have started the next play; only a finished uncover deactivates.
    if (disappeared && _playing == AnimTranslationDisappear && !onCompleted)
        gameObject().SetActive(false);
}

}  // namespace Game::Logics::Global
