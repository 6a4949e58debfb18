#include "engine/render/RasterRenderer.h"

#include <cmath>
#include <utility>

#include "engine/render/Png.h"
#include "engine/render/Raster.h"

namespace engine {

void RasterRenderer::SetTargetSize(int pixelWidth, int pixelHeight) {
    viewport_ = Viewport::Fit(pixelWidth, pixelHeight, viewport_.canvas);
}

void RasterRenderer::BeginFrame(Color background, Color bars) {
    target_.Resize(viewport_.pixelWidth, viewport_.pixelHeight);
    IRect canvas = viewport_.CanvasPixels();
    IRect all{0, 0, viewport_.pixelWidth, viewport_.pixelHeight};
    if (canvas != all) {
        Color opaqueBars = bars;
        opaqueBars.a = 1;
        target_.Fill(pixel::FromColor(opaqueBars));
    }
    Color opaque = background;
    opaque.a = 1;
    raster::Clear(target_, canvas, pixel::FromColor(opaque));
    clips_.clear();
    clips_.push_back(canvas);
    draws_ = 0;
    ++frames_;
}

bool RasterRenderer::Culled(const RectF& r) const {
    const IRect& c = clips_.back();
    return r.empty() || r.right() <= c.x0 || r.bottom() <= c.y0 || r.x >= c.x1 || r.y >= c.y1;
}

void RasterRenderer::FillShape(const RectF& rect, const ShapeStyle& style, Color tint, bool grey) {
    RectF px = ToPixels(rect);
    float s = viewport_.scale;
    float pad = (style.softness * s) * 0.5f + 1;
    if (Culled({px.x - pad, px.y - pad, px.w + 2 * pad, px.h + 2 * pad})) return;
    ShapeStyle scaled = style;
    scaled.cornerRadius *= s;
    scaled.thickness *= s;
    scaled.softness *= s;
    ++draws_;
    raster::FillShape(target_, clips_.back(), px, scaled, tint, grey);
}

void RasterRenderer::DrawSprite(const Sprite& sprite, const RectF& rect, Color tint, bool grey) {
    RectF px = ToPixels(rect);
    if (Culled(px)) return;
    ++draws_;
    int w = static_cast<int>(std::lround(px.w)), h = static_cast<int>(std::lround(px.h));
    const Bitmap* source = nullptr;
    if (w == sprite.width() && h == sprite.height())
        source = &sprite.bitmap();
    else
        source = sprite.CachedAt(w, h, frames_);
    if (!source) {
        // The size is changing (an animation): sample the original.
        raster::Blit(target_, clips_.back(), sprite.bitmap(), px, tint, grey);
        return;
    }
    RectF at{std::round(px.x + (px.w - w) * 0.5f), std::round(px.y + (px.h - h) * 0.5f),
             static_cast<float>(w), static_cast<float>(h)};
    raster::Blit(target_, clips_.back(), *source, at, tint, grey);
}

void RasterRenderer::DrawBitmap(const Bitmap& bitmap, const RectF& rect, Color tint, bool grey) {
    RectF px = ToPixels(rect);
    if (Culled(px)) return;
    ++draws_;
    raster::Blit(target_, clips_.back(), bitmap, px, tint, grey);
}

void RasterRenderer::PushClip(const RectF& rect) {
    IRect r = IRect::FromCenters(ToPixels(rect));
    clips_.push_back(IRect::Intersect(clips_.back(), r));
}

void RasterRenderer::PopClip() {
    if (clips_.size() > 1) clips_.pop_back();
}

void RasterRenderer::EndFrame() {
    std::swap(target_, frame_);
    Present(frame_);
}

void RasterRenderer::SaveFrame(const std::filesystem::path& path) const {
    png::Save(frame_, path);
}

}  // namespace engine
