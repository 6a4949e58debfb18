/*
 * Maps running time into one play and readies entries for pooling: Retire cuts off the old
 * holders, Reuse resets the fields for new ones.
 */
#include "engine/anim/TrackEntry.h"

#include <cmath>

namespace engine {

float TrackEntry::AnimationTime() const {
    if (duration <= 0) return 0;
    if (!loop) return trackTime < duration ? (trackTime < 0 ? 0 : trackTime) : duration;
    float t = std::fmod(trackTime, duration);
    // fmod keeps the sign: -0.5 with a duration of 2 gives -0.5, lifted to 1.5.
    return t < 0 ? t + duration : t;
}

void TrackEntry::Retire() {
    Expire();
    onComplete = nullptr;
}

void TrackEntry::Reuse() {
    Revive();
    name.clear();
    track = 0;
    loop = false;
    timeScale = 1;
    trackTime = 0;
    delay = 0;
    duration = 0;
    clip = nullptr;
    setFrame = 0;
}

}  // namespace engine
