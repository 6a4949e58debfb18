// One animation playing (or queued) on a track of a SkeletonAnimation.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "engine/anim/AnimationClip.h"

namespace engine {

class TrackEntry : public Tracked {
  public:
    std::string name;  // the animation's name
    int track = 0;
    bool loop = false;
    float timeScale = 1;  // multiplies the component's time scale; 0 freezes the track
    float trackTime = 0;  // seconds played (scaled); may be set to seek
    float delay = 0;      // for a queued entry: seconds after the previous entry's start
    float duration = 0;   // seconds of one play (the animation's length)
    // Runs each time the animation reaches its end (every loop when looping).
    std::function<void(TrackEntry&)> onComplete;

    // Seconds into the current play: wraps when looping, stops at the end otherwise.
    float AnimationTime() const;
    // A play-once animation that has reached its end (it holds its last pose).
    bool IsComplete() const { return !loop && trackTime >= duration; }

    const AnimationClip* clip = nullptr;
    std::uint64_t setFrame = 0;  // frame it was set in; it advances from the next one

  private:
    friend class SkeletonAnimation;
    // A replaced entry is kept for the next one set (AnimationSystem's spares) instead of
    // destroyed: Retire ends it for every Ref and drops its callback, as destruction would;
    // Reuse makes it a fresh entry again (the name keeps its storage).
    void Retire();
    void Reuse();
};

}  // namespace engine
