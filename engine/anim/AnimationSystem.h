// The engine service behind SkeletonAnimation: the library of named animations and the frame
// steps. Its Input-phase hook gives every animated object its own transform back; its
// Animate-phase hook (after the tweens) advances the tracks and applies the poses.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/PhaseHook.h"
#include "engine/Ref.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/TrackEntry.h"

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

    // Track entries that ended on any animation, kept for the next ones set anywhere (the
    // merge hint picks a new pair each time), so that looks played again and again allocate
    // nothing. Take returns null when none is kept; Keep destroys the entry when kMaxSpare
    // are kept already. SkeletonAnimation ends an entry before it gives it here and makes it
    // fresh after it takes it.
    std::unique_ptr<TrackEntry> TakeSpareEntry();
    void KeepSpareEntry(std::unique_ptr<TrackEntry> entry);
    static constexpr std::size_t kMaxSpare = 32;

  private:
    void Restore();
    void Advance(float dt, float unscaledDt);

    Engine& _engine;
    AnimationLibrary _library;
    std::vector<Ref<SkeletonAnimation>> _animations;  // empty slots are dropped after a step
    std::vector<std::unique_ptr<TrackEntry>> _spare;  // room for kMaxSpare from the start
    PhaseHook _restoreHook;
    PhaseHook _animateHook;
};

}  // namespace engine
