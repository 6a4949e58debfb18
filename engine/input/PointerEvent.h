// Pointer input. A PointerInput is one raw sample (from the window or injected by a test or a
// script); a PointerEvent is what a UI handler receives. Positions are canvas points (origin
// at the canvas's top-left corner, y down); `worldPosition` is the same point in the world of
// the canvas under the pointer (y up).
#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vec.h"

namespace engine {

enum class PointerAction { Down, Move, Up };

struct PointerInput {
    PointerAction action = PointerAction::Down;
    Vec2 position;  // canvas point
};

struct PointerEvent {
    int pointerId = 0;        // one finger (the mouse) is pointer 0
    Vec2 position;            // canvas point now
    Vec2 pressPosition;       // canvas point where the press began
    Vec2 delta;               // canvas points moved since the previous sample
    Vec3 worldPosition;       // `position` in the world of the canvas under it
    Ref<GameObject> hit;      // the topmost raycast target under the pointer, if any
    Ref<GameObject> pressed;  // the object that took the press (down or click handler)
    Ref<GameObject> dragged;  // the object receiving the drag, if any
    bool dragging = false;    // a drag began during this press
    float scrollDelta = 0;    // mouse wheel notches, positive away from the user
};

}  // namespace engine
