// Shapes by signed distance: every pixel near an edge gets the coverage of its centre's
// distance to the edge; the rows' inner spans, where coverage is exactly 1, are filled
// without evaluating the distance at all.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/PixelSpan.h"
#include "engine/render/Raster.h"

namespace engine::raster {
namespace {

// Whole parts without a call into libm (x86-64's baseline has no rounding instruction).
inline int FloorToInt(float v) {
    int i = static_cast<int>(v);
    return v < static_cast<float>(i) ? i - 1 : i;
}
inline int CeilToInt(float v) {
    int i = static_cast<int>(v);
    return v > static_cast<float>(i) ? i + 1 : i;
}

// A rounded box centred at the origin: half extents hx, hy and corner radius r.
struct Box {
    float hx = 0, hy = 0, r = 0;

    float Distance(float dx, float dy) const {
        float qx = std::fabs(dx) - (hx - r), qy = std::fabs(dy) - (hy - r);
        // Off a corner the nearest edge is the arc; anywhere else it is a straight side.
        if (qx > 0 && qy > 0) return std::sqrt(qx * qx + qy * qy) - r;
        return std::max(qx, qy) - r;
    }
    // Half width of the row at |dy| where the distance is below +g (coverage > 0); < 0: none.
    float OuterHalf(float dy, float g) const {
        float qy = dy - (hy - r);
        if (qy <= 0) return hx + g;
        float e = r + g;
        if (qy >= e) return -1;
        return (hx - r) + std::sqrt(e * e - qy * qy);
    }
    // Half width of the row at |dy| where the distance is at most -g (coverage 1); < 0: none.
    float InnerHalf(float dy, float g) const {
        float qy = dy - (hy - r);
        if (qy <= 0) return dy > hy - g ? -1 : hx - g;
        float e = r - g;
        if (e <= qy) return -1;
        return (hx - r) + std::sqrt(e * e - qy * qy);
    }
};

float Luma(const Color& c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Color Greyed(Color c) {
    float y = Luma(c);
    return {y, y, y, c.a};
}

// Where the colour of a pixel comes from: one packed colour, or a gradient lookup table.
struct Paint {
    bool gradient = false;
    std::uint32_t solid = 0;
    std::array<std::uint32_t, 256> lut;  // filled only for gradients
    float gx = 0, gy = 0, g0 = 0;        // t = g0 + x * gx + y * gy

    // The same colour across a row: flat, or a gradient running straight down.
    bool RowConstant() const { return !gradient || gx == 0; }

    std::uint32_t At(float px, float py) const {
        if (!gradient) return solid;
        float t = std::clamp(g0 + px * gx + py * gy, 0.0f, 1.0f);
        return lut[static_cast<std::size_t>(t * 255.0f + 0.5f)];
    }
};

void PutSpan(std::uint32_t* row, int x0, int x1, const Paint& paint, float py) {
    if (x0 >= x1) return;
    if (paint.RowConstant()) {
        pixel::OverSolid(row + x0, x1 - x0, paint.At(x0 + 0.5f, py));
        return;
    }
    for (int x = x0; x < x1; ++x)
        row[x] = pixel::Over(row[x], paint.At(x + 0.5f, py));
}

void PutCovered(std::uint32_t& dst, std::uint32_t colour, float coverage) {
    if (coverage <= 0) return;
    auto k = static_cast<std::uint32_t>(std::min(coverage, 1.0f) * 256.0f + 0.5f);
    dst = pixel::Over(dst, pixel::Scale(colour, k));
}

// The runs of one row of a shape, symmetric about the shape's centre `cx`, inside the
// row's cover [xa, xb).
enum class Run { PerPixel, Full, Skip, Constant };

struct Runs {
    struct Span {
        int x0, x1;
        Run kind;
        float coverage;
    };
    int xa, xb;
    float cx;
    std::array<Span, 3> spans{};
    int count = 0;

    Runs(int a, int b, float centre) : xa(a), xb(b), cx(centre) {}

    // Pixels whose centre is within `outerHalf` of cx and not within `innerHalf` (0: none
    // left out) get `kind`. Runs may come in any order; where two overlap, the one that
    // starts first wins.
    void Add(Run kind, float outerHalf, float innerHalf, float coverage = 1) {
        auto lo = [&](float edge) { return std::clamp(CeilToInt(edge - 0.5f), xa, xb); };
        auto hi = [&](float edge, int from) {
            return std::clamp(FloorToInt(edge - 0.5f) + 1, from, xb);
        };
        if (innerHalf <= 0) {
            int s = lo(cx - outerHalf);
            Push({s, hi(cx + outerHalf, s), kind, coverage});
            return;
        }
        int ls = lo(cx - outerHalf), rs = lo(cx + innerHalf);
        // The inner edge itself stays per pixel: it belongs to neither side's run.
        int le = std::clamp(CeilToInt(cx - innerHalf - 0.5f), ls, xb);
        Push({ls, le, kind, coverage});
        Push({rs, hi(cx + outerHalf, rs), kind, coverage});
    }

    void Push(Span span) {
        if (span.x0 >= span.x1 || count == static_cast<int>(spans.size())) return;
        spans[static_cast<std::size_t>(count++)] = span;
    }

    template <class PerPixel>
    void Draw(std::uint32_t* row, const Paint& paint, float py, PerPixel&& perPixel) {
        // At most three runs: an insertion sort by start.
        for (int i = 1; i < count; ++i)
            for (int j = i; j > 0 && spans[static_cast<std::size_t>(j)].x0 <
                                         spans[static_cast<std::size_t>(j - 1)].x0;
                 --j)
                std::swap(spans[static_cast<std::size_t>(j)],
                          spans[static_cast<std::size_t>(j - 1)]);
        int x = xa;
        for (int i = 0; i < count; ++i) {
            const Span& s = spans[static_cast<std::size_t>(i)];
            int start = std::max(s.x0, x);
            for (; x < start; ++x)
                perPixel(x);
            int end = std::max(s.x1, x);
            switch (s.kind) {
                case Run::Full:
                    PutSpan(row, x, end, paint, py);
                    break;
                case Run::Constant:
                    if (s.coverage > 0) {
                        auto k = static_cast<std::uint32_t>(s.coverage * 256.0f + 0.5f);
                        pixel::OverSolid(row + x, end - x, pixel::Scale(paint.At(x + 0.5f, py), k));
                    }
                    break;
                case Run::Skip:
                    break;
                case Run::PerPixel:
                    for (int p = x; p < end; ++p)
                        perPixel(p);
                    break;
            }
            x = end;
        }
        for (; x < xb; ++x)
            perPixel(x);
    }
};

// A stand-in for the clockwise angle of (x, y) from the +y axis (y up) that orders
// directions the same way: 0 at +y, 1 at +x, 2 at -y, 3 at -x, growing to 4.
float PseudoAngle(float x, float y) {
    const float sum = std::fabs(x) + std::fabs(y);
    if (sum == 0) return 0;
    const float t = x / sum;
    if (y >= 0) return x >= 0 ? t : 4 + t;
    return 2 - t;
}

// The box of a shape, and the hole an outline leaves inside it.
struct Outline {
    Box box;
    float thickness = 0;
    bool outline = false;
    Box hole;
};

Outline OutlineOf(const RectF& rect, const ShapeStyle& style) {
    Outline o;
    o.box = {rect.w * 0.5f, rect.h * 0.5f, 0};
    o.thickness = std::max(0.0f, style.thickness);
    switch (style.kind) {
        case ShapeKind::Rectangle:
            break;
        case ShapeKind::RoundedRect:
            o.box.r = std::clamp(style.cornerRadius, 0.0f, std::min(o.box.hx, o.box.hy));
            break;
        case ShapeKind::Ring:
            if (o.thickness <= 0) o.thickness = 8;
            [[fallthrough]];
        case ShapeKind::Circle:
            o.box.hx = o.box.hy = o.box.r = std::min(o.box.hx, o.box.hy);
            break;
    }
    o.outline = o.thickness > 0 && o.thickness < std::min(o.box.hx, o.box.hy);
    o.hole = {o.box.hx - o.thickness, o.box.hy - o.thickness,
              std::max(0.0f, o.box.r - o.thickness)};
    return o;
}

// The pixels a radial fill of `amount` turns clockwise from 12 o'clock may touch, for a
// shape reaching no further than `reach` from (cx, cy): the box of its centre, its arc's two ends
// and the quarter points the arc passes (between them the arc runs monotonically), grown by two
// pixels for the softened edges. Every pixel outside stays empty.
IRect SweepBounds(float cx, float cy, float reach, float amount) {
    const float r = reach + 1;
    const float a = amount * 2 * std::numbers::pi_v<float>;
    float x0 = 0, x1 = 0, y0 = -r, y1 = 0;
    auto add = [&](float x, float y) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    };
    add(r * std::sin(a), -r * std::cos(a));
    if (amount > 0.25f) add(r, 0);
    if (amount > 0.5f) add(0, r);
    if (amount > 0.75f) add(-r, 0);
    return {FloorToInt(cx + x0 - 2), FloorToInt(cy + y0 - 2), CeilToInt(cx + x1 + 2),
            CeilToInt(cy + y1 + 2)};
}

}  // namespace

bool ShapeCovers(const IRect& area, const RectF& rect, const ShapeStyle& style, Color tint,
                 bool grey) {
    if (area.empty() || rect.empty() || style.fillMethod != FillMethod::Full) return false;
    if (style.gradient.enabled) {
        // Every colour of the gradient lies between its two ends.
        if (Multiply(style.gradient.start, tint).a != 1.0f ||
            Multiply(style.gradient.end, tint).a != 1.0f)
            return false;
    } else if (pixel::A(pixel::FromColor(grey ? Greyed(tint) : tint)) != 255) {
        return false;
    }
    const Outline edges = OutlineOf(rect, style);
    if (edges.outline) return false;
    // Where the distance inside the edge passes half the feather the coverage is exactly 1.
    // The fully covered part of a box is convex, so the area lies in it when its four corner
    // pixels do; a pixel of margin keeps rounding far away.
    const float cx = rect.x + rect.w * 0.5f, cy = rect.y + rect.h * 0.5f;
    const float inside = -(1.0f + std::max(0.0f, style.softness)) * 0.5f - 1.0f;
    for (float px : {area.x0 + 0.5f, area.x1 - 0.5f})
        for (float py : {area.y0 + 0.5f, area.y1 - 0.5f})
            if (!(edges.box.Distance(px - cx, py - cy) <= inside)) return false;
    return true;
}

void Clear(Bitmap& target, const IRect& area, std::uint32_t value) {
    IRect a = IRect::Intersect(area, {0, 0, target.width(), target.height()});
    for (int y = a.y0; y < a.y1; ++y)
        pixel::FillSolid(target.row(y) + a.x0, a.x1 - a.x0, value);
}

void FillShape(Bitmap& target, const IRect& clipIn, const RectF& rect, const ShapeStyle& style,
               Color tint, bool grey) {
    if (rect.empty() || tint.a <= 0) return;
    IRect clip = IRect::Intersect(clipIn, {0, 0, target.width(), target.height()});

    const float cx = rect.x + rect.w * 0.5f, cy = rect.y + rect.h * 0.5f;
    const Outline edges = OutlineOf(rect, style);
    const Box& box = edges.box;
    const bool outline = edges.outline;
    const Box& hole = edges.hole;
    const float feather = 1.0f + std::max(0.0f, style.softness);
    const float invFeather = 1.0f / feather;
    const float g = feather * 0.5f;

    // Partial fills clip the shape (horizontal, vertical) or mask it by angle (radial).
    float amount = std::clamp(style.fillAmount, 0.0f, 1.0f);
    if (style.fillMethod != FillMethod::Full && amount <= 0) return;
    if (style.fillMethod == FillMethod::Horizontal)
        clip.x1 = std::min(clip.x1, static_cast<int>(std::lround(rect.x + rect.w * amount)));
    if (style.fillMethod == FillMethod::Vertical)
        clip.y0 = std::max(clip.y0, static_cast<int>(std::lround(rect.bottom() - rect.h * amount)));
    const bool radial = style.fillMethod == FillMethod::Radial360 && amount < 1;
    const float sweep = amount * 2 * std::numbers::pi_v<float>;
    const float sweepSin = std::sin(sweep), sweepCos = std::cos(sweep);
    const float sweepPseudo = PseudoAngle(sweepSin, sweepCos);

    IRect box_px{static_cast<int>(std::floor(cx - box.hx - g)),
                 static_cast<int>(std::floor(cy - box.hy - g)),
                 static_cast<int>(std::ceil(cx + box.hx + g)),
                 static_cast<int>(std::ceil(cy + box.hy + g))};
    IRect area = IRect::Intersect(box_px, clip);
    if (radial)
        area = IRect::Intersect(area, SweepBounds(cx, cy, std::hypot(box.hx, box.hy) + g, amount));
    if (area.empty()) return;

    Paint paint;
    if (style.gradient.enabled) {
        paint.gradient = true;
        Color a = Multiply(style.gradient.start, tint), b = Multiply(style.gradient.end, tint);
        if (grey) a = Greyed(a), b = Greyed(b);
        for (int i = 0; i < 256; ++i) {
            float t = i / 255.0f;
            paint.lut[static_cast<std::size_t>(i)] =
                pixel::FromColor({a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t,
                                  a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t});
        }
        float rad = style.gradient.angle * std::numbers::pi_v<float> / 180.0f;
        float dx = std::cos(rad), dy = -std::sin(rad);  // pixel rows grow downwards
        // Straight angles are exact, so a vertical gradient is one colour a row.
        if (std::fabs(dx) < 1e-6f) dx = 0;
        if (std::fabs(dy) < 1e-6f) dy = 0;
        float extent = std::fabs(rect.w * dx) + std::fabs(rect.h * dy);
        if (extent <= 0) extent = 1;
        paint.gx = dx / extent;
        paint.gy = dy / extent;
        paint.g0 = 0.5f - (cx * dx + cy * dy) / extent;
    } else {
        Color c = grey ? Greyed(tint) : tint;
        paint.solid = pixel::FromColor(c);
        if (paint.solid == 0) return;
    }

    // Where the hole's corners are centred where the box's are (a ring, an outline whose
    // radius exceeds its thickness), both distances share their corner term.
    const bool sameCorners =
        box.hx - box.r == hole.hx - hole.r && box.hy - box.r == hole.hy - hole.r;
    auto coverage = [&](float px, float py) {
        float dx = px - cx, dy = py - cy;
        // Away from the sweep's two edge rays (and the centre) a pixel outside the sweep
        // stays empty: no distance needs working out.
        if (radial && std::fabs(dx * sweepCos + dy * sweepSin) > 1 &&
            !(std::fabs(dx) <= 1 && dy < 0) && dx * dx + dy * dy > 1 &&
            PseudoAngle(dx, -dy) >= sweepPseudo)
            return 0.0f;
        float d;
        if (outline && sameCorners) {
            // The outline's two edges measured from the same corner point: one root for both.
            float qx = std::fabs(dx) - (box.hx - box.r), qy = std::fabs(dy) - (box.hy - box.r);
            float base = qx > 0 && qy > 0 ? std::sqrt(qx * qx + qy * qy) : std::max(qx, qy);
            d = std::max(base - box.r, -(base - hole.r));
        } else {
            d = box.Distance(dx, dy);
            if (outline) d = std::max(d, -hole.Distance(dx, dy));
        }
        float cov = std::clamp(0.5f - d * invFeather, 0.0f, 1.0f);
        if (radial && cov > 0) {
            // Away from the two edge rays (and the centre) a pixel is wholly inside or outside
            // the sweep: a pseudo-angle comparison decides without a trigonometric call.
            const bool nearStart = std::fabs(dx) <= 1 && dy < 0;
            const float cross = dx * sweepCos + dy * sweepSin;
            const bool nearEnd = std::fabs(cross) <= 1 && dx * sweepSin - dy * sweepCos > 0;
            if (!nearStart && !nearEnd && dx * dx + dy * dy > 1)
                return PseudoAngle(dx, -dy) < sweepPseudo ? cov : 0.0f;
            // Clockwise angle from 12 o'clock, and the pixel's distance to the nearer edge ray.
            float a = std::atan2(dx, -dy);
            if (a < 0) a += 2 * std::numbers::pi_v<float>;
            float dist = std::sqrt(dx * dx + dy * dy);
            float margin = std::min(a, sweep - a) * dist;
            if (a > sweep) margin = -std::min(a - sweep, 2 * std::numbers::pi_v<float> - a) * dist;
            cov *= std::clamp(margin + 0.5f, 0.0f, 1.0f);
        }
        return cov;
    };

    for (int y = area.y0; y < area.y1; ++y) {
        const float py = y + 0.5f;
        const float ady = std::fabs(py - cy);
        float outer = box.OuterHalf(ady, g);
        if (outer < 0) continue;
        int xa = std::max(area.x0, FloorToInt(cx - outer));
        int xb = std::min(area.x1, CeilToInt(cx + outer));
        if (xa >= xb) continue;
        std::uint32_t* row = target.row(y);

        // Split the row into runs that need no distance per pixel: fully covered runs, the
        // hole of an outline (nothing to draw) and, on the rows of a straight top or bottom
        // edge, the run where the coverage is the same for every pixel. The rest (corners,
        // side edges) is evaluated pixel by pixel.
        Runs runs(xa, xb, cx);
        if (!outline) {
            float inner = box.InnerHalf(ady, g);
            if (inner >= 0) {
                runs.Add(radial ? Run::PerPixel : Run::Full, inner, 0);
            } else if (!radial && paint.RowConstant()) {
                // Where |dx| <= (hx - r) + min(qy, 0) the nearest edge is the straight one.
                float qy = ady - (box.hy - box.r);
                float half = (box.hx - box.r) + std::min(qy, 0.0f);
                float cov = std::clamp(0.5f - (ady - box.hy) * invFeather, 0.0f, 1.0f);
                if (half >= 0) runs.Add(Run::Constant, half, 0, cov);
            }
        } else {
            float holeInner = hole.InnerHalf(ady, g);
            if (holeInner >= 0) runs.Add(Run::Skip, holeInner, 0);
            float inner = box.InnerHalf(ady, g);
            float holeOuter = hole.OuterHalf(ady, g);
            if (!radial && inner >= 0) {
                if (holeOuter < 0)
                    runs.Add(Run::Full, inner, 0);
                else if (holeOuter < inner)
                    runs.Add(Run::Full, inner, holeOuter);
            }
        }
        runs.Draw(row, paint, py, [&](int x) {
            float px = x + 0.5f;
            PutCovered(row[x], paint.At(px, py), coverage(px, py));
        });
    }
}

}  // namespace engine::raster
