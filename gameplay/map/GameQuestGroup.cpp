/*
 * Drives several child skeletal animations as one: Init fills the list, and PlayAnim starts a clip
 * on those that still exist and are ready, skipping the rest.
 */
#include "gameplay/map/GameQuestGroup.h"

#include "engine/GameObject.h"

namespace Game::Logics::Gameplay {

void GameQuestGroup::Init() {
    _skeletonAnimations.clear();
    std::vector<engine::SkeletonAnimation*> found;
    // An animation on the group's own object is left out below, so PlayAnim never touches it.
    gameObject().GetComponentsInChildren<engine::SkeletonAnimation>(found, true);
    for (auto* anim : found)
        if (&anim->gameObject() != &gameObject()) _skeletonAnimations.emplace_back(anim);
}

void GameQuestGroup::PlayAnim(std::string_view animName, bool loop) {
    for (auto& ref : _skeletonAnimations)
        if (auto* anim = ref.Get(); anim && anim->ready()) anim->SetAnimation(0, animName, loop);
}

}  // namespace Game::Logics::Gameplay
