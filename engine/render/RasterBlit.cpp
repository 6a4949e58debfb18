// Bitmap drawing: a 1:1 copy path for text and cached sprites at their own size, and a
// bilinear path for everything scaled (popups growing, items bouncing).
#include <algorithm>
#include <cmath>

#include "engine/render/PixelSpan.h"
#include "engine/render/Raster.h"

namespace engine::raster {
namespace {

// Per-channel multipliers in [0, 256] for a premultiplied pixel tinted by a straight colour.
struct Tint {
    std::uint32_t r = 256, g = 256, b = 256, a = 256;
    bool identity = true;
    bool grey = false;

    Tint(Color c, bool greyed) : grey(greyed) {
        auto k = [](float v) {
            return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 256.0f));
        };
        float alpha = std::clamp(c.a, 0.0f, 1.0f);
        r = k(c.r * alpha);
        g = k(c.g * alpha);
        b = k(c.b * alpha);
        a = k(alpha);
        identity = r == 256 && g == 256 && b == 256 && a == 256;
    }

    std::uint32_t Apply(std::uint32_t p) const {
        std::uint32_t pr = pixel::R(p), pg = pixel::G(p), pb = pixel::B(p), pa = pixel::A(p);
        if (grey) pr = pg = pb = (77 * pr + 150 * pg + 29 * pb + 128) >> 8;
        if (identity) return pixel::Pack(pr, pg, pb, pa);
        return pixel::Pack(pr * r >> 8, pg * g >> 8, pb * b >> 8, pa * a >> 8);
    }
};

}  // namespace

void Blit(Bitmap& target, const IRect& clipIn, const Bitmap& source, const RectF& rect, Color tint,
          bool grey) {
    if (source.empty() || rect.empty() || tint.a <= 0) return;
    IRect clip = IRect::Intersect(clipIn, {0, 0, target.width(), target.height()});
    const Tint t(tint, grey);
    if (t.a == 0) return;

    const bool oneToOne =
        std::fabs(rect.w - source.width()) < 0.01f && std::fabs(rect.h - source.height()) < 0.01f;
    if (oneToOne) {
        int ox = static_cast<int>(std::lround(rect.x)), oy = static_cast<int>(std::lround(rect.y));
        IRect area = IRect::Intersect(clip, {ox, oy, ox + source.width(), oy + source.height()});
        for (int y = area.y0; y < area.y1; ++y) {
            const std::uint32_t* src = source.row(y - oy) - ox;
            std::uint32_t* dst = target.row(y);
            if (t.identity && !grey) {
                pixel::OverRow(dst + area.x0, src + area.x0, area.x1 - area.x0);
            } else {
                for (int x = area.x0; x < area.x1; ++x)
                    if (std::uint32_t s = src[x]) dst[x] = pixel::Over(dst[x], t.Apply(s));
            }
        }
        return;
    }

    IRect cover{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
                static_cast<int>(std::ceil(rect.right())),
                static_cast<int>(std::ceil(rect.bottom()))};
    IRect area = IRect::Intersect(clip, cover);
    if (area.empty()) return;
    // Source position of a target pixel centre, in 16.16 fixed point, minus half a pixel.
    const float sx = source.width() / rect.w, sy = source.height() / rect.h;
    const int maxX = source.width() - 1, maxY = source.height() - 1;
    for (int y = area.y0; y < area.y1; ++y) {
        float fy = (y + 0.5f - rect.y) * sy - 0.5f;
        // Target pixels whose centre falls outside the rect are skipped (clean edges).
        if (y + 0.5f < rect.y || y + 0.5f > rect.bottom()) continue;
        fy = std::clamp(fy, 0.0f, static_cast<float>(maxY));
        int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, maxY);
        auto wy = static_cast<std::uint32_t>((fy - y0) * 256.0f);
        const std::uint32_t* r0 = source.row(y0);
        const std::uint32_t* r1 = source.row(y1);
        std::uint32_t* dst = target.row(y);
        for (int x = area.x0; x < area.x1; ++x) {
            float px = x + 0.5f;
            if (px < rect.x || px > rect.right()) continue;
            float fx = std::clamp((px - rect.x) * sx - 0.5f, 0.0f, static_cast<float>(maxX));
            int x0 = static_cast<int>(fx), x1 = std::min(x0 + 1, maxX);
            auto wx = static_cast<std::uint32_t>((fx - x0) * 256.0f);
            std::uint32_t a = r0[x0], b = r0[x1], c = r1[x0], d = r1[x1];
            if ((a | b | c | d) == 0) continue;
            std::uint32_t top = pixel::Scale(a, 256 - wx) + pixel::Scale(b, wx);
            std::uint32_t bottom = pixel::Scale(c, 256 - wx) + pixel::Scale(d, wx);
            std::uint32_t s = pixel::Scale(top, 256 - wy) + pixel::Scale(bottom, wy);
            if (s) dst[x] = pixel::Over(dst[x], t.Apply(s));
        }
    }
}

}  // namespace engine::raster
