/*
 * Runs a cycle in each frame: the Input hook takes poses off the objects' transforms, then the
 * Animate hook advances the registered animations and puts the new poses on. The list holds Refs
 * whose slots are emptied rather than erased, so callbacks can enable or disable animations while
 * a step loops over it. Ended track entries go into one small pool shared by all the animations.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/anim/SkeletonAnimation.h"

namespace engine {

AnimationSystem::AnimationSystem(Engine& engine) : _engine(engine) {
    _spare.reserve(kMaxSpare);
    _restoreHook = _engine.AddPhaseHook(FramePhase::Input, HookOrder::AnimationRestore,
                                        [this](float) { Restore(); });
    // Poses go on top of what the tweens set this frame (the tweens' hook runs first).
    _animateHook =
        _engine.AddPhaseHook(FramePhase::Animate, HookOrder::Animations,
                             [this](float dt) { Advance(dt, _engine.unscaledDeltaTime()); });
}

AnimationSystem::~AnimationSystem() = default;

void AnimationSystem::Add(SkeletonAnimation& animation) {
    for (auto& a : _animations)
        if (a.Get() == &animation) return;
    _animations.emplace_back(&animation);
}

void AnimationSystem::Remove(SkeletonAnimation& animation) {
    for (auto& a : _animations)
        if (a.Get() == &animation) a.Reset();
}

std::size_t AnimationSystem::count() const {
    return static_cast<std::size_t>(
        std::count_if(_animations.begin(), _animations.end(), [](auto& a) { return a.Get(); }));
}

std::unique_ptr<TrackEntry> AnimationSystem::TakeSpareEntry() {
    if (_spare.empty()) return nullptr;
    auto e = std::move(_spare.back());
    _spare.pop_back();
    return e;
}

void AnimationSystem::KeepSpareEntry(std::unique_ptr<TrackEntry> entry) {
    if (_spare.size() < kMaxSpare) _spare.push_back(std::move(entry));
}

void AnimationSystem::Restore() {
    for (std::size_t i = 0; i < _animations.size(); ++i)
        if (SkeletonAnimation* a = _animations[i].Get()) a->RestorePose();
}

void AnimationSystem::Advance(float dt, float unscaledDt) {
    std::size_t n = _animations.size();  // ones added during the step start next frame
    // Indexes, not iterators, because a completion callback may add an animation and make the
    // vector grow.
    for (std::size_t i = 0; i < n; ++i)
        if (SkeletonAnimation* a = _animations[i].Get()) a->Advance(dt, unscaledDt);
    // A second pass, so completion callbacks run before this frame's poses go on any transform.
    for (std::size_t i = 0; i < _animations.size(); ++i)
        if (SkeletonAnimation* a = _animations[i].Get()) a->ApplyPose();
    std::erase_if(_animations, [](auto& a) { return !a.Get(); });
}

}  // namespace engine
