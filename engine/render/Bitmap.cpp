#include "engine/render/Bitmap.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {
namespace pixel {

std::uint32_t FromColor(Color c) {
    auto u8 = [](float v) {
        // Rounded half up (the value is never negative), without a call into libm: the
        // rasteriser converts colours for every gradient step.
        return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    float a = std::clamp(c.a, 0.0f, 1.0f);
    return Pack(u8(c.r * a), u8(c.g * a), u8(c.b * a), u8(a));
}

Rgba8 Unpremultiply(std::uint32_t p) {
    std::uint32_t a = A(p);
    if (a == 0) return {};
    auto un = [a](std::uint32_t v) {
        return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (v * 255 + a / 2) / a));
    };
    return {un(R(p)), un(G(p)), un(B(p)), static_cast<std::uint8_t>(a)};
}

}  // namespace pixel

Bitmap::Bitmap(int width, int height, std::uint32_t fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

Rgba8 Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return pixel::Unpremultiply(raw(x, y));
}

std::uint64_t Bitmap::stamp() const {
    static std::atomic<std::uint64_t> next{1};
    if (stamp_ == 0) stamp_ = next.fetch_add(1, std::memory_order_relaxed);
    return stamp_;
}

void Bitmap::Resize(int width, int height) {
    stamp_ = 0;
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.resize(static_cast<std::size_t>(width_) * height_);
}

void Bitmap::Fill(std::uint32_t value) {
    stamp_ = 0;
    std::fill(pixels_.begin(), pixels_.end(), value);
}

namespace {

// One axis of an area-averaging shrink: for each output cell, the source cells it covers and
// their weights (sum 1).
struct Span {
    int first = 0, last = 0;      // source indices [first, last]
    float wFirst = 0, wLast = 0;  // weights of the partial end cells; the middle weigh `inner`
    float inner = 0;
};

std::vector<Span> AreaSpans(int srcSize, int dstSize) {
    std::vector<Span> spans(static_cast<std::size_t>(dstSize));
    double ratio = static_cast<double>(srcSize) / dstSize;
    for (int i = 0; i < dstSize; ++i) {
        double a = i * ratio, b = (i + 1) * ratio;
        Span s;
        s.first = static_cast<int>(std::floor(a));
        s.last = std::min(srcSize - 1, static_cast<int>(std::ceil(b)) - 1);
        double inv = 1.0 / ratio;
        if (s.first == s.last) {
            s.wFirst = 1;
        } else {
            s.wFirst = static_cast<float>((s.first + 1 - a) * inv);
            s.wLast = static_cast<float>((b - s.last) * inv);
            s.inner = static_cast<float>(inv);
        }
        spans[static_cast<std::size_t>(i)] = s;
    }
    return spans;
}

float Weight(const Span& s, int i) {
    if (s.first == s.last) return 1;
    if (i == s.first) return s.wFirst;
    if (i == s.last) return s.wLast;
    return s.inner;
}

std::uint32_t Sample(const Bitmap& src, float u, float v) {
    // Bilinear at source coordinates (pixel centres at +0.5).
    float fx = std::clamp(u - 0.5f, 0.0f, static_cast<float>(src.width() - 1));
    float fy = std::clamp(v - 0.5f, 0.0f, static_cast<float>(src.height() - 1));
    int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    int x1 = std::min(x0 + 1, src.width() - 1), y1 = std::min(y0 + 1, src.height() - 1);
    float tx = fx - x0, ty = fy - y0;
    std::uint32_t p[4] = {src.raw(x0, y0), src.raw(x1, y0), src.raw(x0, y1), src.raw(x1, y1)};
    float w[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
    float c[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k) {
        c[0] += w[k] * pixel::R(p[k]);
        c[1] += w[k] * pixel::G(p[k]);
        c[2] += w[k] * pixel::B(p[k]);
        c[3] += w[k] * pixel::A(p[k]);
    }
    auto q = [](float x) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(x, 0.f, 255.f)));
    };
    return pixel::Pack(q(c[0]), q(c[1]), q(c[2]), q(c[3]));
}

}  // namespace

Bitmap Resample(const Bitmap& src, int width, int height) {
    Bitmap out(width, height);
    if (src.empty() || out.empty()) return out;
    if (width >= src.width() && height >= src.height()) {
        float sx = static_cast<float>(src.width()) / width;
        float sy = static_cast<float>(src.height()) / height;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                out.row(y)[x] = Sample(src, (x + 0.5f) * sx, (y + 0.5f) * sy);
        return out;
    }
    auto xs = AreaSpans(src.width(), width);
    auto ys = AreaSpans(src.height(), height);
    for (int y = 0; y < height; ++y) {
        const Span& sy = ys[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x) {
            const Span& sx = xs[static_cast<std::size_t>(x)];
            float c[4] = {0, 0, 0, 0};
            for (int j = sy.first; j <= sy.last; ++j) {
                float wy = Weight(sy, j);
                const std::uint32_t* r = src.row(j);
                for (int i = sx.first; i <= sx.last; ++i) {
                    float w = wy * Weight(sx, i);
                    std::uint32_t p = r[i];
                    c[0] += w * pixel::R(p);
                    c[1] += w * pixel::G(p);
                    c[2] += w * pixel::B(p);
                    c[3] += w * pixel::A(p);
                }
            }
            auto q = [](float v) {
                return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.f, 255.f)));
            };
            std::uint32_t a = q(c[3]);
            out.row(y)[x] =
                pixel::Pack(std::min(q(c[0]), a), std::min(q(c[1]), a), std::min(q(c[2]), a), a);
        }
    }
    return out;
}

}  // namespace engine
