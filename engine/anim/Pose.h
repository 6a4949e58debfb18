// What a procedural animation produces at one moment: a change of scale, position, rotation and
// opacity relative to the object's own transform, and a fill amount for rings and bars.
#pragma once

#include "engine/Vec.h"

namespace engine {

struct Pose {
    Vec2 offset;         // position change; a clip gives it in fractions of the object's rect
                         // size, SkeletonAnimation::pose() in canvas units
    Vec2 scale{1, 1};    // multiplies the object's scale
    float rotation = 0;  // degrees added to the object's rotation (counter-clockwise)
    float alpha = 1;     // multiplies the object's opacity, 0..1
    float fill = 0;      // 0..1: how much of a ring, bar or cover is drawn

    // This pose followed by `other` (tracks above track 0 add to it).
    Pose Then(const Pose& other) const {
        Pose p;
        p.offset = offset + other.offset;
        p.scale = {scale.x * other.scale.x, scale.y * other.scale.y};
        p.rotation = rotation + other.rotation;
        p.alpha = alpha * other.alpha;
        p.fill = fill > other.fill ? fill : other.fill;
        return p;
    }
};

}  // namespace engine
