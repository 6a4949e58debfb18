// The rasteriser's fast paths against plain per-pixel work: blending whole rows matches
// pixel::Over exactly, shapes drawn by runs (full, hole, constant edge rows) match a
// brute-force evaluation of every pixel's coverage, and scaled bitmaps match bilinear
// sampling computed in floating point for each pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/PixelSpan.h"
#include "engine/render/Raster.h"

namespace engine {
namespace {

// A premultiplied pixel: every channel at most its alpha.
std::uint32_t RandomPixel(std::mt19937& rng) {
    std::uint32_t a = rng() % 256;
    if (rng() % 4 == 0) a = rng() % 2 ? 255 : 0;  // the common opaque and empty pixels
    // Drawing each colour channel from 0 to a keeps the premultiplied rule, and an alpha of 0
    // gives a pixel of all zeros. The order in which a compiler evaluates the three c() arguments
    // is unspecified, so one seed may yield other colours elsewhere.
    auto c = [&] { return a ? rng() % (a + 1) : 0; };
    return pixel::Pack(c(), c(), c(), a);
}

TEST(RasterSpan, RowBlendsMatchOverPixelByPixel) {
    std::mt19937 rng(7);
    // Lengths 0 to 39 take in the empty row and many odd lengths, so code that handles several
    // pixels at a time is also tried on its leftovers.
    for (int n = 0; n < 40; ++n) {
        std::vector<std::uint32_t> dst(static_cast<std::size_t>(n)), src(dst.size());
        for (auto& p : dst)
            p = RandomPixel(rng);
        for (auto& p : src)
            p = RandomPixel(rng);
        std::uint32_t solid = RandomPixel(rng);

        // Both calls blend in place, so they work on copies and dst stays the background the
        // expected values are computed from.
        auto solidOut = dst, rowOut = dst;
        pixel::OverSolid(solidOut.data(), n, solid);
        pixel::OverRow(rowOut.data(), src.data(), n);
        for (std::size_t i = 0; i < dst.size(); ++i) {
            ASSERT_EQ(solidOut[i], pixel::Over(dst[i], solid)) << "n " << n << " at " << i;
            // A source pixel of 0 must leave the destination bit for bit as it was. The solid
            // colour gets no such exception: even when it is 0 it has to agree with Over.
            ASSERT_EQ(rowOut[i], src[i] ? pixel::Over(dst[i], src[i]) : dst[i]) << "n " << n;
        }
        auto filled = dst;
        // Filling stores the value and does not blend. The top byte, the alpha, is 0x12 and the
        // other bytes are larger, so this is no valid premultiplied pixel and any arithmetic on it
        // would show.
        pixel::FillSolid(filled.data(), n, 0x12345678u);
        EXPECT_TRUE(
            std::all_of(filled.begin(), filled.end(), [](auto p) { return p == 0x12345678u; }));
    }
}

// Signed distance to a rounded box centred at the origin (negative inside).
float BoxDistance(float dx, float dy, float hx, float hy, float r) {
    // How far the point lies beyond the box of the corner centres. With hx 75, hy 30, r 22 and the
    // point (70, 0), qx is 70 - 53 = 17 and qy is -8, so the result is 17 + 0 - 22 = -5: five
    // pixels inside the right edge.
    float qx = std::fabs(dx) - (hx - r), qy = std::fabs(dy) - (hy - r);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    // The root measures from the nearest corner centre when the point is beyond that inner box;
    // the min term takes over when both q are negative, where the root is 0.
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Every pixel evaluated on its own: coverage from the distance, the colour blended over.
Bitmap Reference(const Bitmap& background, const RectF& rect, const ShapeStyle& style, Color tint) {
    Bitmap out = background;
    float cx = rect.x + rect.w / 2, cy = rect.y + rect.h / 2, hx = rect.w / 2, hy = rect.h / 2;
    float r = 0, t = style.thickness;
    // A radius larger than half the box is cut down to it, which turns the box into a pill: 150x24
    // allows at most 12.
    if (style.kind == ShapeKind::RoundedRect) r = std::min({style.cornerRadius, hx, hy});
    // With both half sizes equal to the radius, BoxDistance becomes the distance to the centre
    // minus r, a circle that fits the shorter side and sits in the middle of the rect.
    if (style.kind == ShapeKind::Circle || style.kind == ShapeKind::Ring)
        hx = hy = r = std::min(hx, hy);
    // A ring without a thickness gets 8, while other kinds with 0 are filled.
    if (style.kind == ShapeKind::Ring && t <= 0) t = 8;
    // A thickness that reaches the middle leaves no hole, so the shape counts as full.
    bool outline = t > 0 && t < std::min(hx, hy);
    float feather = 1 + style.softness;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            float d = BoxDistance(dx, dy, hx, hy, r);
            // Cuts the inner shape out of the outer one. For the ring of radius 35 and thickness
            // 7, a point 30 from the centre has -5 to the outer edge and 2 to the inner one;
            // max(-5, -2) is -2, inside the band. The inner radius shrinks by t so the band keeps
            // its width round corners.
            if (outline)
                d = std::max(d, -BoxDistance(dx, dy, hx - t, hy - t, std::max(0.0f, r - t)));
            // Coverage is one half on the edge itself and falls over `feather` pixels: from -0.5
            // to 0.5 for a hard edge, from -3.5 to 3.5 for softness 6.
            float cov = std::clamp(0.5f - d / feather, 0.0f, 1.0f);
            if (cov <= 0) continue;
            Color c = tint;
            if (style.gradient.enabled) {
                // The gradient takes the place of the tint and its angle is not read, so this
                // reference holds for a top to bottom gradient only. The gradient case therefore
                // uses -90 with a white tint.
                float k = std::clamp((y + 0.5f - rect.y) / rect.h, 0.0f, 1.0f);  // top to bottom
                const Color &a = style.gradient.start, &b = style.gradient.end;
                c = {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k,
                     a.a + (b.a - a.a) * k};
            }
            // Coverage becomes a whole number from 0 to 256, rounded to nearest: 0.3 gives 77 and
            // full coverage gives 256.
            auto scale = static_cast<std::uint32_t>(cov * 256 + 0.5f);
            out.row(y)[x] = pixel::Over(out.row(y)[x], pixel::Scale(pixel::FromColor(c), scale));
        }
    return out;
}

TEST(RasterSpan, ShapesDrawnByRunsMatchEveryPixelEvaluatedAlone) {
    auto style = [](ShapeKind kind, float radius, float thickness, float softness) {
        ShapeStyle s;
        s.kind = kind;
        s.cornerRadius = radius;
        s.thickness = thickness;
        s.softness = softness;
        return s;
    };
    ShapeStyle gradient = style(ShapeKind::RoundedRect, 12, 0, 0);
    gradient.gradient = {true, {1, 0.8f, 0.4f, 1}, {0.9f, 0.3f, 0.2f, 1}, -90};
    // Fractional rects put edges between pixel centres. The plain rectangle starts at y 20.5,
    // exactly the centre of row 20, so that whole row away from the sides has coverage one half: a
    // constant edge row that is neither empty nor full.
    struct Case {
        const char* what;
        RectF rect;
        ShapeStyle style;
        Color tint;
    } cases[] = {
        {"card",
         {10.3f, 12.6f, 150, 60},
         style(ShapeKind::RoundedRect, 22, 0, 0),
         {1, 0.97f, 0.9f, 1}},
        {"see-through shadow",
         {14, 18, 150, 60},
         style(ShapeKind::RoundedRect, 22, 0, 6),
         {0, 0, 0, 0.2f}},
        {"plain rectangle",
         {20.5f, 20.5f, 100.2f, 40.7f},
         style(ShapeKind::Rectangle, 0, 0, 0),
         {0.2f, 0.6f, 0.9f, 0.7f}},
        {"outlined box",
         {8, 8, 140, 70},
         style(ShapeKind::RoundedRect, 18, 5, 0),
         {0.9f, 0.4f, 0.3f, 1}},
        {"circle",
         {40.2f, 10.7f, 71, 71},
         style(ShapeKind::Circle, 0, 0, 0),
         {0.5f, 0.8f, 0.9f, 1}},
        {"ring", {40, 10, 70, 70}, style(ShapeKind::Ring, 0, 7, 0), {1, 0.5f, 0.3f, 0.8f}},
        {"pill", {12, 30, 150, 24}, style(ShapeKind::RoundedRect, 12, 0, 0), {0.4f, 0.7f, 0.4f, 1}},
        {"gradient header", {12, 30, 150, 24}, gradient, Color::White()},
    };
    std::mt19937 rng(3);
    Bitmap background(180, 100);
    // Noise makes a pixel drawn by mistake stand out. Forcing the alpha to 255 keeps the pixels
    // premultiplied, as no channel can exceed that.
    for (int y = 0; y < background.height(); ++y)
        for (int x = 0; x < background.width(); ++x)
            background.row(y)[x] = RandomPixel(rng) | 0xFF000000u;
    for (const auto& c : cases) {
        Bitmap drawn = background;
        raster::FillShape(drawn, {0, 0, drawn.width(), drawn.height()}, c.rect, c.style, c.tint,
                          false);
        Bitmap expected = Reference(background, c.rect, c.style, c.tint);
        // The largest difference over the four channels of the whole picture, so pixels outside
        // the shape count too. Two steps of 255 leave room for rounding.
        int worst = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                for (int shift = 0; shift < 32; shift += 8) {
                    int a = static_cast<int>((drawn.row(y)[x] >> shift) & 0xFF);
                    int b = static_cast<int>((expected.row(y)[x] >> shift) & 0xFF);
                    worst = std::max(worst, std::abs(a - b));
                }
        EXPECT_LE(worst, 2) << c.what;
    }
}

// Bilinear sampling of `source` over `rect`, every target pixel mapped on its own.
Bitmap ScaledReference(const Bitmap& background, const Bitmap& source, const RectF& rect) {
    Bitmap out = background;
    // Source pixels per target pixel, taken from the whole rect even if part of it is off the
    // picture. For the rect at x -6.4 and 20.7 wide, target column 0 still samples at 6.9 * 32 /
    // 20.7 - 0.5, about 10.2, and not at the source's left edge.
    const float sx = source.width() / rect.w, sy = source.height() / rect.h;
    const int maxX = source.width() - 1, maxY = source.height() - 1;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            if (px < rect.x || px > rect.right() || py < rect.y || py > rect.bottom()) continue;
            // The half pixels make centres map to centres, and the clamp repeats the border
            // pixels. At exactly twice the size, the first target column gives -0.25, clamped to
            // 0, and the fourth gives 3.5 * 0.5 - 0.5 = 1.25: pixel 1 with a quarter of pixel 2.
            float fx = std::clamp((px - rect.x) * sx - 0.5f, 0.0f, static_cast<float>(maxX));
            float fy = std::clamp((py - rect.y) * sy - 0.5f, 0.0f, static_cast<float>(maxY));
            int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
            // In the last column or row the neighbour is the pixel itself, so nothing is read past
            // the source.
            int x1 = std::min(x0 + 1, maxX), y1 = std::min(y0 + 1, maxY);
            float wx = fx - x0, wy = fy - y0;
            std::uint32_t s = 0;
            // Channels can be mixed separately because the pixels are premultiplied: an empty
            // neighbour is zero throughout and lends no colour of its own.
            for (int shift = 0; shift < 32; shift += 8) {
                auto ch = [&](int cx, int cy) {
                    return static_cast<float>((source.row(cy)[cx] >> shift) & 0xFF);
                };
                float v = (ch(x0, y0) * (1 - wx) + ch(x1, y0) * wx) * (1 - wy) +
                          (ch(x0, y1) * (1 - wx) + ch(x1, y1) * wx) * wy;
                // The fraction is dropped here, not rounded, which can account for part of the
                // difference allowed below.
                s |= static_cast<std::uint32_t>(std::clamp(v, 0.0f, 255.0f)) << shift;
            }
            if (s) out.row(y)[x] = pixel::Over(out.row(y)[x], s);
        }
    return out;
}

TEST(RasterSpan, ScaledBitmapsMatchBilinearSamplingPerPixel) {
    std::mt19937 rng(11);
    Bitmap source(32, 24);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.row(y)[x] = RandomPixel(rng);
    Bitmap background(120, 100);
    for (int y = 0; y < background.height(); ++y)
        for (int x = 0; x < background.width(); ++x)
            background.row(y)[x] = RandomPixel(rng) | 0xFF000000u;
    const RectF rects[] = {
        {10.3f, 7.8f, 47.5f, 35.2f},   // grown, off the pixel grid
        {-6.4f, 60.1f, 20.7f, 15.3f},  // shrunk, past the left edge
        {50, 20, 64, 48},              // exactly twice
        {90.6f, 80.2f, 40, 30},        // past the right and bottom edges
    };
    for (const RectF& r : rects) {
        Bitmap drawn = background;
        // Drawn with white because the reference applies no tint.
        raster::Blit(drawn, {0, 0, drawn.width(), drawn.height()}, source, r, Color::White(),
                     false);
        Bitmap expected = ScaledReference(background, source, r);
        int worst = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                for (int shift = 0; shift < 32; shift += 8)
                    worst = std::max(
                        worst, std::abs(static_cast<int>((drawn.row(y)[x] >> shift) & 0xFF) -
                                        static_cast<int>((expected.row(y)[x] >> shift) & 0xFF)));
        EXPECT_LE(worst, 3) << r.x << "," << r.y << " " << r.w << "x" << r.h;
    }
}

}  // namespace
}  // namespace engine
