// Where a UI element is: its pivot in world units, its unscaled size and pivot, and the scale
// it is drawn at (its own and its parents'). Frames are worked out top-down while the UI is
// drawn or hit-tested, with the same rules as GameObject::WorldPosition.
#pragma once

#include "engine/GameObject.h"
#include "engine/Vec.h"

namespace engine {

struct UiFrame {
    Vec2 pivotWorld;  // world position of the pivot
    Vec2 size;        // unscaled size
    Vec2 pivot{0.5f, 0.5f};
    Vec2 scale{1, 1};  // lossy scale

    // World corners of the scaled rectangle (y up).
    Vec2 Min() const {
        return {pivotWorld.x - pivot.x * size.x * scale.x,
                pivotWorld.y - pivot.y * size.y * scale.y};
    }
    Vec2 Max() const {
        return {pivotWorld.x + (1 - pivot.x) * size.x * scale.x,
                pivotWorld.y + (1 - pivot.y) * size.y * scale.y};
    }
    bool Degenerate() const { return size.x * scale.x == 0 || size.y * scale.y == 0; }
    bool Contains(Vec2 world) const;

    // The frame of a child of the object this frame belongs to.
    UiFrame Child(const GameObject& child) const;
    // The frame of `object`, worked out from its root.
    static UiFrame Of(const GameObject& object);
    // The frame of a root object (its own rect and transform).
    static UiFrame Root(const GameObject& object);
};

}  // namespace engine
