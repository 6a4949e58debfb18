// Bitmap drawing: a 1:1 copy path for text and cached sprites at their own size, and a
// bilinear path for everything scaled (popups growing, items bouncing).
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/PixelSpan.h"
#include "engine/render/Raster.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The four pixels a, b (one row) and c, d (the next) mixed by weights in [0, 256]: `wx`
// towards b and d, `wy` towards the next row.
inline std::uint32_t Bilinear(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d,
                              std::uint32_t wx, std::uint32_t wy) {
    if ((a | b | c | d) == 0) return 0;
    std::uint32_t top = pixel::Scale(a, 256 - wx) + pixel::Scale(b, wx);
    std::uint32_t bottom = pixel::Scale(c, 256 - wx) + pixel::Scale(d, wx);
    return pixel::Scale(top, 256 - wy) + pixel::Scale(bottom, wy);
}

// The same for two neighbouring pixels of each row (`row0[0..1]`, `row1[0..1]`); with SSE2
// all channels of the four pixels are mixed at once, rows first.
inline std::uint32_t Bilinear(const std::uint32_t* row0, const std::uint32_t* row1,
                              std::uint32_t wx, std::uint32_t wy) {
#if defined(__SSE2__)
    __m128i p0 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row0));
    __m128i p1 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row1));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(p0, p1), _mm_setzero_si128())) == 0xFFFF)
        return 0;
    const __m128i zero = _mm_setzero_si128();
    __m128i top = _mm_unpacklo_epi8(p0, zero), bottom = _mm_unpacklo_epi8(p1, zero);
    // Rows: (top * (256 - wy) + bottom * wy) >> 8, at most 255 * 256 in 16 bits.
    __m128i v = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(static_cast<short>(256 - wy))),
                      _mm_mullo_epi16(bottom, _mm_set1_epi16(static_cast<short>(wy)))),
        8);
    // Columns: the left pixel's lanes by 256 - wx, the right one's by wx, then added.
    __m128i w = _mm_set_epi16(static_cast<short>(wx), static_cast<short>(wx),
                              static_cast<short>(wx), static_cast<short>(wx),
                              static_cast<short>(256 - wx), static_cast<short>(256 - wx),
                              static_cast<short>(256 - wx), static_cast<short>(256 - wx));
    __m128i h = _mm_mullo_epi16(v, w);
    h = _mm_srli_epi16(_mm_add_epi16(h, _mm_srli_si128(h, 8)), 8);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(h, zero)));
#else
    return Bilinear(row0[0], row0[1], row1[0], row1[1], wx, wy);
#endif
}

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
    // Only target pixels whose centre falls inside the rect are drawn (clean edges).
    const int xs = std::max(area.x0, static_cast<int>(std::ceil(rect.x - 0.5f)));
    const int xe = std::min(area.x1, static_cast<int>(std::floor(rect.right() - 0.5f)) + 1);
    if (xs >= xe) return;
    // The source position of a target pixel centre, minus half a pixel, in 16.16 fixed point,
    // stepped across the row from the rect's first pixel (so a pixel samples the same place
    // whatever the clip); held inside the source at the edges.
    const float sx = source.width() / rect.w, sy = source.height() / rect.h;
    const int maxX = source.width() - 1, maxY = source.height() - 1;
    const int xFirst = static_cast<int>(std::ceil(rect.x - 0.5f));
    const auto fxStep = static_cast<std::int64_t>(std::lround(sx * 65536.0f));
    const auto fxStart =
        static_cast<std::int64_t>(std::lround(((xFirst + 0.5f - rect.x) * sx - 0.5f) * 65536.0f)) +
        (xs - xFirst) * fxStep;
    const std::int64_t fxMax = static_cast<std::int64_t>(maxX) << 16;
    const bool plain = t.identity && !grey;
    for (int y = area.y0; y < area.y1; ++y) {
        if (y + 0.5f < rect.y || y + 0.5f > rect.bottom()) continue;
        float fy = std::clamp((y + 0.5f - rect.y) * sy - 0.5f, 0.0f, static_cast<float>(maxY));
        int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, maxY);
        auto wy = static_cast<std::uint32_t>((fy - y0) * 256.0f);
        const std::uint32_t* r0 = source.row(y0);
        const std::uint32_t* r1 = source.row(y1);
        std::uint32_t* dst = target.row(y);
        std::int64_t fx = fxStart;
        for (int x = xs; x < xe; ++x, fx += fxStep) {
            std::int64_t f = std::clamp<std::int64_t>(fx, 0, fxMax);
            int x0 = static_cast<int>(f >> 16), x1 = std::min(x0 + 1, maxX);
            auto wx = static_cast<std::uint32_t>((f >> 8) & 0xFF);
            std::uint32_t s = x1 > x0 ? Bilinear(r0 + x0, r1 + x0, wx, wy)
                                      : Bilinear(r0[x0], r0[x0], r1[x0], r1[x0], wx, wy);
            if (s) dst[x] = pixel::Over(dst[x], plain ? s : t.Apply(s));
        }
    }
}

}  // namespace engine::raster
