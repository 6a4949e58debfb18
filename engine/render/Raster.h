// The software rasteriser: antialiased shapes and tinted, optionally scaled bitmaps drawn over
// a Bitmap, clipped to a pixel rectangle. Everything here works in pixels of the target.
#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Rect.h"
#include "engine/render/Shape.h"

namespace engine::raster {

// Draws `style` (its lengths in pixels) filling `rect`, coloured by `tint` (multiplies the
// gradient when there is one); `grey` draws the colour's luminance only.
void FillShape(Bitmap& target, const IRect& clip, const RectF& rect, const ShapeStyle& style,
               Color tint, bool grey);

// Whether FillShape with these arguments sets every pixel of `area` to the same opaque colour,
// whatever was there before (false when unsure): draws under it there cannot show.
bool ShapeCovers(const IRect& area, const RectF& rect, const ShapeStyle& style, Color tint,
                 bool grey);

// Draws `source` (premultiplied) stretched over `rect`, each pixel multiplied by `tint`.
// A rect of the source's own size at whole pixels is copied 1:1; any other size is sampled
// bilinearly.
void Blit(Bitmap& target, const IRect& clip, const Bitmap& source, const RectF& rect, Color tint,
          bool grey);

// Fills the pixels of `area` with `value` (no blending).
void Clear(Bitmap& target, const IRect& area, std::uint32_t value);

}  // namespace engine::raster
