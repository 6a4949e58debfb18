/*
 * Scales a canvas evenly to fit a pixel target, centres it, and finds the pixels it covers.
 */
#include "engine/render/Viewport.h"

#include <algorithm>
#include <cmath>

namespace engine {

Viewport Viewport::Fit(int pixelWidth, int pixelHeight, Vec2 canvas) {
    Viewport v;
    // At least one pixel keeps the scale above zero for PixelToCanvas's division.
    v.pixelWidth = std::max(1, pixelWidth);
    v.pixelHeight = std::max(1, pixelHeight);
    v.canvas = canvas;
    // The tighter axis decides: 720 x 1280 in 900 x 1280 gives min(1.25, 1) = 1, offset x 90.
    v.scale = std::min(v.pixelWidth / canvas.x, v.pixelHeight / canvas.y);
    v.offset = {std::floor((v.pixelWidth - canvas.x * v.scale) * 0.5f),
                std::floor((v.pixelHeight - canvas.y * v.scale) * 0.5f)};
    return v;
}

IRect Viewport::CanvasPixels() const {
    IRect r = IRect::FromCenters(CanvasToPixel(RectF{0, 0, canvas.x, canvas.y}));
    return IRect::Intersect(r, {0, 0, pixelWidth, pixelHeight});
}

}  // namespace engine
