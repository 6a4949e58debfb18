// The letterbox: how the logical canvas (720 x 1280 canvas points) sits in a target of
// pixels. The canvas keeps its aspect ratio, is scaled to fit and centred; the bars around it
// are left to the clear colour. Canvas points have their origin at the canvas's top-left
// corner with y down, so a point is the pixel of a screenshot taken at scale 1.
#pragma once

#include "engine/Vec.h"
#include "engine/render/Rect.h"

namespace engine {

// The logical canvas every screen is laid out on, in canvas points.
inline constexpr Vec2 kCanvasSize{720, 1280};

struct Viewport {
    int pixelWidth = static_cast<int>(kCanvasSize.x);  // the whole target
    int pixelHeight = static_cast<int>(kCanvasSize.y);
    Vec2 canvas = kCanvasSize;  // logical size, canvas points
    float scale = 1;            // pixels per canvas point
    Vec2 offset;                // pixel position of the canvas's top-left corner

    // The letterbox of `canvas` in a `pixelWidth` x `pixelHeight` target. Offsets are whole
    // pixels so that 1:1 text stays crisp.
    static Viewport Fit(int pixelWidth, int pixelHeight, Vec2 canvas = kCanvasSize);

    Vec2 CanvasToPixel(Vec2 p) const { return {offset.x + p.x * scale, offset.y + p.y * scale}; }
    Vec2 PixelToCanvas(Vec2 p) const {
        return {(p.x - offset.x) / scale, (p.y - offset.y) / scale};
    }
    RectF CanvasToPixel(const RectF& r) const {
        return {offset.x + r.x * scale, offset.y + r.y * scale, r.w * scale, r.h * scale};
    }
    // The pixels covered by the canvas.
    IRect CanvasPixels() const;
};

}  // namespace engine
