// A ring filled by angle (a countdown) covers exactly the swept part: pixels well inside the
// sweep look as in the full ring, pixels well outside stay empty, and the drawn coverage grows
// with the fill amount.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/render/Bitmap.h"
#include "engine/render/Raster.h"

namespace engine {
namespace {

Bitmap Draw(float amount, FillMethod method) {
    Bitmap b(120, 120);
    b.Fill(0);
    ShapeStyle style;
    style.kind = ShapeKind::Ring;
    style.thickness = 12;
    style.fillMethod = method;
    style.fillAmount = amount;
    raster::FillShape(b, {0, 0, 120, 120}, {10, 10, 100, 100}, style, Color::White(), false);
    return b;
}

int Alpha(const Bitmap& b, int x, int y) {
    return static_cast<int>(b.raw(x, y) >> 24);
}

TEST(RadialFill, CoversTheSweptAngleClockwiseFromTwelve) {
    const Bitmap full = Draw(1, FillMethod::Full);
    for (float amount : {0.1f, 0.25f, 0.4f, 0.5f, 0.6f, 0.75f, 0.9f}) {
        SCOPED_TRACE(amount);
        const Bitmap part = Draw(amount, FillMethod::Radial360);
        const float sweep = amount * 2 * std::numbers::pi_v<float>;
        long drawn = 0, whole = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x) {
                whole += Alpha(full, x, y);
                drawn += Alpha(part, x, y);
                const float dx = x + 0.5f - 60, dy = y + 0.5f - 60;
                const float r = std::sqrt(dx * dx + dy * dy);
                if (r < 40 || r > 48) continue;  // the ring's body, away from its edges
                float a = std::atan2(dx, -dy);
                if (a < 0) a += 2 * std::numbers::pi_v<float>;
                const float gap = 2.0f / r;  // two pixels of arc
                if (a < sweep - gap && a > gap) {
                    EXPECT_EQ(Alpha(part, x, y), Alpha(full, x, y)) << x << "," << y;
                }
                if (a > sweep + gap && a < 2 * std::numbers::pi_v<float> - gap) {
                    EXPECT_EQ(Alpha(part, x, y), 0) << x << "," << y;
                }
            }
        EXPECT_NEAR(static_cast<double>(drawn) / static_cast<double>(whole), amount, 0.01);
    }
}

}  // namespace
}  // namespace engine
