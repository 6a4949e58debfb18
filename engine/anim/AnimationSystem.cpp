#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/anim/SkeletonAnimation.h"

namespace engine {

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {
    restoreHook_ = engine_.AddPhaseHook(FramePhase::Input, HookOrder::AnimationRestore,
                                        [this](float) { Restore(); });
    // Poses go on top of what the tweens set this frame (the tweens' hook runs first).
    animateHook_ =
        engine_.AddPhaseHook(FramePhase::Animate, HookOrder::Animations,
                             [this](float dt) { Advance(dt, engine_.unscaledDeltaTime()); });
}

AnimationSystem::~AnimationSystem() = default;

void AnimationSystem::Add(SkeletonAnimation& animation) {
    for (auto& a : animations_)
        if (a.Get() == &animation) return;
    animations_.emplace_back(&animation);
}

void AnimationSystem::Remove(SkeletonAnimation& animation) {
    for (auto& a : animations_)
        if (a.Get() == &animation) a.Reset();
}

std::size_t AnimationSystem::count() const {
    return static_cast<std::size_t>(
        std::count_if(animations_.begin(), animations_.end(), [](auto& a) { return a.Get(); }));
}

void AnimationSystem::Restore() {
    for (std::size_t i = 0; i < animations_.size(); ++i)
        if (SkeletonAnimation* a = animations_[i].Get()) a->RestorePose();
}

void AnimationSystem::Advance(float dt, float unscaledDt) {
    std::size_t n = animations_.size();  // ones added during the step start next frame
    for (std::size_t i = 0; i < n; ++i)
        if (SkeletonAnimation* a = animations_[i].Get()) a->Advance(dt, unscaledDt);
    for (std::size_t i = 0; i < animations_.size(); ++i)
        if (SkeletonAnimation* a = animations_[i].Get()) a->ApplyPose();
    std::erase_if(animations_, [](auto& a) { return !a.Get(); });
}

}  // namespace engine
