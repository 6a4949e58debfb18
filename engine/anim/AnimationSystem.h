// The engine service behind SkeletonAnimation: the library of named animations and the frame
// steps. Its Input-phase hook gives every animated object its own transform back; its
// Animate-phase hook (after the tweens) advances the tracks and applies the poses.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/PhaseHook.h"
#include "engine/Ref.h"
#include "engine/anim/AnimationLibrary.h"

namespace engine {

class Engine;
class SkeletonAnimation;

class AnimationSystem {
  public:
    explicit AnimationSystem(Engine& engine);
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    AnimationLibrary& library() { return _library; }

    // Enabled animations register themselves; they are stepped in registration order.
    void Add(SkeletonAnimation& animation);
    void Remove(SkeletonAnimation& animation);
    std::size_t count() const;

  private:
    void Restore();
    void Advance(float dt, float unscaledDt);

    Engine& _engine;
    AnimationLibrary _library;
    std::vector<Ref<SkeletonAnimation>> _animations;  // empty slots are dropped after a step
    PhaseHook _restoreHook;
    PhaseHook _animateHook;
};

}  // namespace engine
