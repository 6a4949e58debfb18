// Rectangles for drawing: RectF in canvas points or pixels (top-left origin, y down) and
// IRect, a half-open integer pixel rectangle used for clipping.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/Vec.h"

namespace engine {

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;

    constexpr float right() const { return x + w; }
    constexpr float bottom() const { return y + h; }
    constexpr Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool empty() const { return w <= 0 || h <= 0; }
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h;
    }
    constexpr bool operator==(const RectF&) const = default;
    // The overlap of two rectangles (empty when they do not meet).
    static RectF Intersect(const RectF& a, const RectF& b) {
        float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        float x1 = std::min(a.right(), b.right()), y1 = std::min(a.bottom(), b.bottom());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
};

struct IRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1)

    constexpr int width() const { return x1 - x0; }
    constexpr int height() const { return y1 - y0; }
    constexpr bool empty() const { return x1 <= x0 || y1 <= y0; }
    constexpr bool operator==(const IRect&) const = default;
    static constexpr IRect Intersect(const IRect& a, const IRect& b) {
        return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1),
                std::min(a.y1, b.y1)};
    }
    // The pixels whose centres lie inside `r`.
    static IRect FromCenters(const RectF& r) {
        return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                static_cast<int>(std::lround(r.right())),
                static_cast<int>(std::lround(r.bottom()))};
    }
};

}  // namespace engine
