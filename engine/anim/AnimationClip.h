// A named procedural animation: its length and the pose it produces at each point of it.
#pragma once

#include "engine/anim/Pose.h"

namespace engine {

struct AnimationClip {
    float duration = 1;                   // seconds of one play (one loop)
    Pose (*evaluate)(float t) = nullptr;  // the pose at t in [0, 1] of the play
};

}  // namespace engine
