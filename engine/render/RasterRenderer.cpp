/*
 * Records a frame's draws as pixel-space commands, then rasterises just the parts that differ from
 * the frame before. BeginFrame makes the last list the previous one, the draw calls fill the
 * current one, and EndFrame compares the two, repaints the changed rectangles in the kept _frame
 * and presents it. Drawing is deferred, so a bitmap passed to a draw call must stay alive and
 * unchanged until EndFrame. Clips are resolved when a draw is recorded.
 */
#include "engine/render/RasterRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/Png.h"
#include "engine/render/Raster.h"

namespace engine {
namespace {

// The pixels a draw over `r` (grown by `pad`) may touch, inside `clip`.
IRect Bounds(const RectF& r, float pad, const IRect& clip) {
    // Rounds outwards so that partly covered pixels count: with pad 1, a rect from 10.3 to 20.2
    // covers pixels 9 up to, but not including, 22.
    IRect cover{static_cast<int>(std::floor(r.x - pad)), static_cast<int>(std::floor(r.y - pad)),
                static_cast<int>(std::ceil(r.right() + pad)),
                static_cast<int>(std::ceil(r.bottom() + pad))};
    return IRect::Intersect(cover, clip);
}

// Alpha is dropped from the background and bar colours, both when comparing and when clearing,
// which keeps the base of the frame opaque.
Color Opaque(Color c) {
    c.a = 1;
    return c;
}

}  // namespace

// Changes the viewport only; the frame bitmap follows at the next BeginFrame.
void RasterRenderer::SetTargetSize(int pixelWidth, int pixelHeight) {
    _viewport = Viewport::Fit(pixelWidth, pixelHeight, _viewport.canvas);
}

void RasterRenderer::BeginFrame(Color background, Color bars) {
    if (_frame.width() != _viewport.pixelWidth || _frame.height() != _viewport.pixelHeight) {
        _frame.Resize(_viewport.pixelWidth, _viewport.pixelHeight);
        _kept = false;
    }
    // These colours are not draw commands, so comparing the lists would miss a change in them.
    // Clearing _kept forces a full repaint instead.
    if (Opaque(background) != Opaque(_background) || Opaque(bars) != Opaque(_bars)) _kept = false;
    _background = background;
    _bars = bars;
    // Swap before clearing: the other order would wipe the list that EndFrame needs for
    // comparison. Swapping also reuses the storage of both lists.
    std::swap(_current, _previous);
    _current.Clear();
    _clips.clear();
    // The bottom clip is the canvas, which keeps draws off the letterbox bars. PopClip leaves it
    // in place, so _clips.back() is valid throughout the frame.
    _clips.push_back(_viewport.CanvasPixels());
    _draws = 0;
    ++_frames;
}

bool RasterRenderer::Culled(const RectF& r) const {
    const IRect& c = _clips.back();
    return r.empty() || r.right() <= c.x0 || r.bottom() <= c.y0 || r.x >= c.x1 || r.y >= c.y1;
}

void RasterRenderer::FillShape(const RectF& rect, const ShapeStyle& style, Color tint, bool grey) {
    RectF px = ToPixels(rect);
    float s = _viewport.scale;
    // Half the softness spills outside the rect, plus a pixel for the antialiased edge. Softness 6
    // at scale 2 gives 12 * 0.5 + 1 = 7, and the recorded bounds add one more pixel.
    float pad = (style.softness * s) * 0.5f + 1;
    if (Culled({px.x - pad, px.y - pad, px.w + 2 * pad, px.h + 2 * pad})) return;
    if (px.empty() || tint.a <= 0) return;
    DrawCommand c;
    c.rect = px;
    c.style = style;
    c.style.cornerRadius *= s;
    c.style.thickness *= s;
    c.style.softness *= s;
    // A radial fill (a countdown ring) turns by a whole step of 1/4096 of a turn, well under
    // a pixel at its rim: a long countdown's ring stands still for many frames between steps.
    if (c.style.fillMethod == FillMethod::Radial360)
        c.style.fillAmount = std::round(c.style.fillAmount * 4096) / 4096;
    c.tint = tint;
    c.grey = grey;
    c.clip = _clips.back();
    c.bounds = Bounds(px, pad + 1, c.clip);
    ++_draws;
    _current.Add(c);
}

void RasterRenderer::DrawSprite(const Sprite& sprite, const RectF& rect, Color tint, bool grey) {
    RectF px = ToPixels(rect);
    if (Culled(px)) return;
    ++_draws;
    // Whole-pixel sizes let a sprite be drawn 1:1, either from its own bitmap or from a copy
    // cached at that size.
    int w = static_cast<int>(std::lround(px.w)), h = static_cast<int>(std::lround(px.h));
    const Bitmap* source = nullptr;
    if (w == sprite.width() && h == sprite.height())
        source = &sprite.bitmap();
    else
        source = sprite.CachedAt(w, h, _frames, _resampler);
    DrawCommand c;
    c.tint = tint;
    c.grey = grey;
    c.clip = _clips.back();
    if (!source) {
        // The size is changing (an animation): sample the original.
        c.image = &sprite.bitmap();
        c.rect = px;
    } else {
        c.image = source;
        // Centres the whole-pixel image in the requested rect, then snaps it to the grid. With
        // px.x = 10.25, px.w = 40.6 and w = 41, x is 10.05, rounded to 10.
        c.rect = {std::round(px.x + (px.w - w) * 0.5f), std::round(px.y + (px.h - h) * 0.5f),
                  static_cast<float>(w), static_cast<float>(h)};
    }
    if (c.image->empty() || tint.a <= 0) return;
    // The stamp lets the comparison notice new content in a bitmap whose address is the same as
    // last frame.
    c.stamp = c.image->stamp();
    c.bounds = Bounds(c.rect, 1, c.clip);
    _current.Add(c);
}

void RasterRenderer::DrawBitmap(const Bitmap& bitmap, const RectF& rect, Color tint, bool grey) {
    RectF px = ToPixels(rect);
    if (Culled(px)) return;
    ++_draws;
    if (bitmap.empty() || tint.a <= 0) return;
    DrawCommand c;
    c.image = &bitmap;
    c.stamp = bitmap.stamp();
    c.rect = px;
    c.tint = tint;
    c.grey = grey;
    c.clip = _clips.back();
    c.bounds = Bounds(px, 1, c.clip);
    _current.Add(c);
}

void RasterRenderer::PushClip(const RectF& rect) {
    IRect r = IRect::FromCenters(ToPixels(rect));
    // Intersecting with the enclosing clip means a nested clip can shrink the visible area but not
    // extend it.
    _clips.push_back(IRect::Intersect(_clips.back(), r));
}

void RasterRenderer::PopClip() {
    if (_clips.size() > 1) _clips.pop_back();
}

void RasterRenderer::Redraw(const IRect& area) {
    const auto& commands = _current.commands();
    // The last opaque shape covering the whole area hides every draw before it there (a
    // popup's panel over a live board, a screen's background over the one behind it).
    std::size_t first = commands.size();
    // Searches from the top draw down. It stops with `first` one past the covering shape, or at 0
    // when none covers the area: a cover at index 2 leaves 3, which the else branch below turns
    // back into 2.
    while (first > 0) {
        const DrawCommand& c = commands[first - 1];
        // The bounds test comes in because ShapeCovers is not given the clip: a shape cut off by
        // its clip may leave part of the area showing.
        if (!c.image && IRect::Intersect(c.bounds, area) == area &&
            raster::ShapeCovers(area, c.rect, c.style, c.tint, c.grey))
            break;
        --first;
    }
    if (first == 0) {
        const IRect canvas = _viewport.CanvasPixels();
        const IRect inside = IRect::Intersect(area, canvas);
        if (inside != area) {
            // The letterbox bars: the whole area first, the canvas part is cleared next.
            raster::Clear(_frame, area, pixel::FromColor(Opaque(_bars)));
        }
        raster::Clear(_frame, inside, pixel::FromColor(Opaque(_background)));
    } else {
        --first;
    }
    for (std::size_t i = first; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        // Keeps each draw inside the area being rebuilt. Outside it the kept pixels already
        // contain these draws, and a translucent one would be blended twice.
        IRect clip = IRect::Intersect(c.bounds, area);
        if (clip.empty()) continue;
        if (c.image)
            raster::Blit(_frame, clip, *c.image, c.rect, c.tint, c.grey);
        else
            raster::FillShape(_frame, clip, c.rect, c.style, c.tint, c.grey);
    }
}

void RasterRenderer::EndFrame() {
    _changed.clear();
    // The kept pixels are unusable after a resize or a colour change, so the whole frame becomes
    // one changed rectangle. Later frames can then build on it.
    if (!_kept || _fullRedraw) {
        _changed.push_back({0, 0, _viewport.pixelWidth, _viewport.pixelHeight});
        _kept = true;
    } else {
        DrawList::Changed(_previous, _current, _changed);
    }
    for (const IRect& r : _changed)
        Redraw(r);
    // Runs even when nothing changed, with an empty list of rectangles.
    Present(_frame, _changed);
}

float RasterRenderer::lastFrameChangedShare() const {
    const double whole = static_cast<double>(_frame.width()) * _frame.height();
    // A frame without pixels has no meaningful ratio, so it reports 0 or 1 by whether anything was
    // marked. Otherwise a 20 by 50 change in a 100 by 100 frame gives 0.1.
    if (whole <= 0) return _changed.empty() ? 0.0f : 1.0f;
    double area = 0;
    for (const IRect& r : _changed)
        area += static_cast<double>(r.width()) * r.height();
    return static_cast<float>(std::min(1.0, area / whole));
}

void RasterRenderer::SaveFrame(const std::filesystem::path& path) const {
    png::Save(_frame, path);
}

}  // namespace engine
