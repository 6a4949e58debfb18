// An opaque shape hides what is under it: where ShapeCovers says so, the shape drawn over two
// different pictures leaves the same pixels (the renderer then skips the draws beneath), and
// it says so for a plain panel's inside but not for its soft edge, a translucent colour, an
// outline or a partial fill.
#include <gtest/gtest.h>

#include <random>

#include "engine/render/Bitmap.h"
#include "engine/render/Raster.h"

namespace engine {
namespace {

// Large enough for the random areas below: their far side is at most 119 + 1 + 39 = 159.
constexpr int kSide = 160;

// The bits are fully random, alpha included and not premultiplied, so a shape that lets anything
// through is likely to show it.
Bitmap Noise(std::mt19937& rng) {
    Bitmap b(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            b.row(y)[x] = rng();
    return b;
}

// Checks one direction only: a yes from ShapeCovers must be true, while a no may be overcautious
// and is skipped. The test below pins down where a yes is expected.
TEST(ShapeCovers, WhereItSaysSoTheShapeHidesWhateverWasUnder) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(0, 1);
    int covered = 0;
    for (int i = 0; i < 8000; ++i) {
        ShapeStyle style;
        style.kind = static_cast<ShapeKind>(rng() % 4);
        // The draws favour plain shapes: two in three have no thickness, half have no softness,
        // two in three tints are opaque. Otherwise too few cases would pass ShapeCovers.
        style.thickness = rng() % 3 ? 0 : u(rng) * 20;
        style.softness = rng() % 2 ? u(rng) * 8 : 0;
        style.cornerRadius = u(rng) * 40;
        style.gradient.enabled = rng() % 4 == 0;
        style.gradient.start = {u(rng), u(rng), u(rng), rng() % 2 ? 1.0f : u(rng)};
        style.gradient.end = {u(rng), u(rng), u(rng), 1};
        style.gradient.angle = u(rng) * 360;
        const RectF rect{u(rng) * 60 - 10, u(rng) * 60 - 10, 5 + u(rng) * 120, 5 + u(rng) * 120};
        const Color tint{u(rng), u(rng), u(rng), rng() % 3 ? 1.0f : u(rng)};
        const bool grey = rng() % 4 == 0;
        // The area is half open, from 1 to 40 pixels a side, and is chosen without regard to the
        // shape, so it often straddles an edge.
        const int x0 = static_cast<int>(u(rng) * 120), y0 = static_cast<int>(u(rng) * 120);
        const IRect area{x0, y0, x0 + 1 + static_cast<int>(u(rng) * 40),
                         y0 + 1 + static_cast<int>(u(rng) * 40)};
        if (!raster::ShapeCovers(area, rect, style, tint, grey)) continue;
        ++covered;
        Bitmap a = Noise(rng), b = Noise(rng);
        const IRect all{0, 0, kSide, kSide};
        // Both draws are given the whole picture, not the area, so the answer is tested against
        // the shape as it is normally drawn.
        raster::FillShape(a, all, rect, style, tint, grey);
        raster::FillShape(b, all, rect, style, tint, grey);
        for (int y = area.y0; y < area.y1; ++y)
            for (int x = area.x0; x < area.x1; ++x)
                ASSERT_EQ(a.raw(x, y), b.raw(x, y)) << "case " << i << " at " << x << "," << y;
    }
    EXPECT_GT(covered, 150);  // the property was put to the test
}

TEST(ShapeCovers, OnlyTheOpaqueInsideOfAFullShapeCovers) {
    ShapeStyle panel;
    panel.kind = ShapeKind::RoundedRect;
    panel.cornerRadius = 20;
    const RectF rect{10, 10, 140, 140};
    const Color white = Color::White();
    struct Case {
        const char* what;
        IRect area;
        ShapeStyle style;
        Color tint;
        bool covers;
    };
    // Each copy departs from the panel in one respect, so a refusal has a single cause.
    ShapeStyle soft = panel, ring = panel, partial = panel;
    soft.softness = 12;
    ring.thickness = 6;
    partial.fillMethod = FillMethod::Radial360;
    // Even 0.999 of a turn leaves a wedge of 0.36 degrees undrawn, and the tested area contains
    // the centre where it starts.
    partial.fillAmount = 0.999f;
    // Pixel (11, 11) is about 26 from the corner's centre at (30, 30), beyond the radius of 20, so
    // the background shows there. Softness 12 spreads the edge over 13 pixels, 6.5 of them inside:
    // column 12 has its centre 2.5 inside and is still translucent, column 40 is 30 inside and
    // solid.
    const Case cases[] = {
        {"the middle", {40, 40, 120, 120}, panel, white, true},
        {"along a straight edge", {12, 60, 148, 100}, panel, white, true},
        {"into a rounded corner", {11, 11, 60, 60}, panel, white, false},
        {"past the edge", {5, 60, 100, 100}, panel, white, false},
        {"the soft edge", {12, 60, 148, 100}, soft, white, false},
        {"the middle of a soft panel", {40, 40, 120, 120}, soft, white, true},
        {"a translucent colour", {40, 40, 120, 120}, panel, {1, 1, 1, 0.99f}, false},
        {"an outline", {40, 40, 120, 120}, ring, white, false},
        {"a partial fill", {40, 40, 120, 120}, partial, white, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(raster::ShapeCovers(c.area, rect, c.style, c.tint, false), c.covers) << c.what;
}

}  // namespace
}  // namespace engine
