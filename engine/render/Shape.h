// What a drawn shape looks like: rectangle, rounded rectangle, circle or ring, optionally an
// outline, a feathered edge, a linear gradient and a partial fill (progress bars, cooldown
// rings). Every edge is antialiased. Sizes are canvas points unless a function says pixels.
#pragma once

#include "engine/Color.h"

namespace engine {

enum class ShapeKind {
    Rectangle,
    RoundedRect,  // corners of `cornerRadius`
    Circle,       // the largest circle centred in the rectangle
    Ring,         // a circle's band of `thickness` (8 when thickness is 0)
};

// How much of the shape is drawn, from `fillAmount` (0..1).
enum class FillMethod {
    Full,        // all of it (fillAmount ignored)
    Horizontal,  // from the left edge
    Vertical,    // from the bottom edge
    Radial360,   // clockwise from 12 o'clock
};

struct Gradient {
    bool enabled = false;
    Color start = Color::White();
    Color end = Color::Black();
    // Direction from `start` to `end` in degrees, counter-clockwise from "left to right":
    // -90 runs top to bottom (the default), 90 bottom to top, 0 left to right.
    float angle = -90;
};

struct ShapeStyle {
    ShapeKind kind = ShapeKind::Rectangle;
    float cornerRadius = 0;  // RoundedRect; clamped to half the shorter side
    float thickness = 0;     // > 0: only an outline this wide (Rectangle, RoundedRect, Circle)
    float softness = 0;      // extra edge blur beyond the 1-pixel antialiasing (soft shadows)
    Gradient gradient;       // replaces the flat colour; still multiplied by the tint
    FillMethod fillMethod = FillMethod::Full;
    float fillAmount = 1;
};

}  // namespace engine
