/*
 * Converts between straight and premultiplied colours, keeps the pixel storage with its content
 * stamp, and resamples images. Shrinking runs in two passes through float buffers, first across
 * each source row and then down the columns, and rounds to 8 bits only at the end. The averaging
 * works on premultiplied channels, so transparent pixels don't bleed their colour into edges.
 */
#include "engine/render/Bitmap.h"

#include "engine/render/Raster.h"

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
    // Alpha is clamped before it multiplies the channels. Red 1 at alpha 0.5 gives 127.5 for both,
    // which rounds to 128.
    float a = std::clamp(c.a, 0.0f, 1.0f);
    return Pack(u8(c.r * a), u8(c.g * a), u8(c.b * a), u8(a));
}

Rgba8 Unpremultiply(std::uint32_t p) {
    std::uint32_t a = A(p);
    if (a == 0) return {};
    // Adding a / 2 rounds to nearest: v = 64 at a = 128 gives (16320 + 64) / 128 = 128. The cap
    // catches a channel larger than its alpha, which would not fit in a byte.
    auto un = [a](std::uint32_t v) {
        return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (v * 255 + a / 2) / a));
    };
    return {un(R(p)), un(G(p)), un(B(p)), static_cast<std::uint8_t>(a)};
}

}  // namespace pixel

Bitmap::Bitmap(int width, int height, std::uint32_t fill)
    : _width(std::max(0, width)),
      _height(std::max(0, height)),
      _pixels(static_cast<std::size_t>(_width) * _height, fill) {}

Rgba8 Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {};
    return pixel::Unpremultiply(raw(x, y));
}

std::uint64_t Bitmap::stamp() const {
    static std::atomic<std::uint64_t> next{1};
    // Numbers are handed out only when asked for, from one counter shared by all bitmaps; relaxed
    // order is enough because they need only be unique. Writing through a pointer fetched before
    // this call doesn't reset the stamp, so fetch row() or data() again for later writes.
    if (_stamp == 0) _stamp = next.fetch_add(1, std::memory_order_relaxed);
    return _stamp;
}

void Bitmap::Resize(int width, int height) {
    _stamp = 0;
    _width = std::max(0, width);
    _height = std::max(0, height);
    // The cast comes before the multiplication so that large sizes don't overflow int.
    _pixels.resize(static_cast<std::size_t>(_width) * _height);
}

void Bitmap::Fill(std::uint32_t value) {
    _stamp = 0;
    std::fill(_pixels.begin(), _pixels.end(), value);
}

// Output cell i covers the source range [i * ratio, (i + 1) * ratio), and each weight is the
// covered part of a source cell divided by ratio. Shrinking 5 to 2 has ratio 2.5: cell 0 covers
// source cells 0 to 2 with weights 0.4, 0.4 and 0.2. Both sizes must be above zero.
void Resampler::AreaSpans(int srcSize, int dstSize, std::vector<Span>& spans) {
    spans.resize(static_cast<std::size_t>(dstSize));
    double ratio = static_cast<double>(srcSize) / dstSize;
    for (int i = 0; i < dstSize; ++i) {
        double a = i * ratio, b = (i + 1) * ratio;
        Span s;
        s.first = static_cast<int>(std::floor(a));
        // The limit keeps a range end that was rounded up from reaching past the last source cell.
        s.last = std::min(srcSize - 1, static_cast<int>(std::ceil(b)) - 1);
        double inv = 1.0 / ratio;
        // The range lies within one source cell, which then counts in full. This happens at equal
        // sizes, or on an axis that grows while the other shrinks.
        if (s.first == s.last) {
            s.wFirst = 1;
        } else {
            s.wFirst = static_cast<float>((s.first + 1 - a) * inv);
            s.wLast = static_cast<float>((b - s.last) * inv);
            s.inner = static_cast<float>(inv);
        }
        spans[static_cast<std::size_t>(i)] = s;
    }
}

float Resampler::Weight(const Span& s, int i) {
    if (s.first == s.last) return 1;
    if (i == s.first) return s.wFirst;
    if (i == s.last) return s.wLast;
    return s.inner;
}

Bitmap Resample(const Bitmap& src, int width, int height) {
    Bitmap out;
    Resampler().Into(src, width, height, out);
    return out;
}

void Resampler::Into(const Bitmap& src, int width, int height, Bitmap& out) {
    // `out` is resized before `src` is read, so they must be different bitmaps. If either is
    // empty, the call ends with `out` resized but not drawn.
    out.Resize(width, height);
    if (src.empty() || out.empty()) return;
    // Both axes must keep their size or grow; if just one shrinks, area averaging handles both.
    if (width >= src.width() && height >= src.height()) {
        // Growing is bilinear: the rasteriser's scaled blit over transparent pixels.
        out.Fill(0);
        raster::Blit(out, {0, 0, width, height}, src,
                     {0, 0, static_cast<float>(width), static_cast<float>(height)}, Color::White(),
                     false);
        return;
    }
    // Area averaging is separable: each source row is shrunk to `width` first, then the
    // rows are mixed into each output row.
    AreaSpans(src.width(), width, _xs);
    AreaSpans(src.height(), height, _ys);
    // Cleared on every call because the loop below adds into it; four floats per pixel.
    _rows.assign(static_cast<std::size_t>(src.height()) * width * 4, 0.0f);
    for (int j = 0; j < src.height(); ++j) {
        const std::uint32_t* r = src.row(j);
        float* t = _rows.data() + static_cast<std::size_t>(j) * width * 4;
        for (int x = 0; x < width; ++x, t += 4) {
            const Span& sx = _xs[static_cast<std::size_t>(x)];
            for (int i = sx.first; i <= sx.last; ++i) {
                float w = Weight(sx, i);
                std::uint32_t p = r[i];
                t[0] += w * pixel::R(p);
                t[1] += w * pixel::G(p);
                t[2] += w * pixel::B(p);
                t[3] += w * pixel::A(p);
            }
        }
    }
    auto q = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.f, 255.f) + 0.5f); };
    _mixed.resize(static_cast<std::size_t>(width) * 4);
    for (int y = 0; y < height; ++y) {
        const Span& sy = _ys[static_cast<std::size_t>(y)];
        std::fill(_mixed.begin(), _mixed.end(), 0.0f);
        for (int j = sy.first; j <= sy.last; ++j) {
            float wy = Weight(sy, j);
            const float* t = _rows.data() + static_cast<std::size_t>(j) * width * 4;
            for (std::size_t k = 0; k < _mixed.size(); ++k)
                _mixed[k] += wy * t[k];
        }
        std::uint32_t* o = out.row(y);
        for (int x = 0; x < width; ++x) {
            const float* v = _mixed.data() + static_cast<std::size_t>(x) * 4;
            std::uint32_t a = q(v[3]);
            // Each channel is rounded on its own, so it is capped at alpha to keep the pixel
            // validly premultiplied.
            o[x] = pixel::Pack(std::min(q(v[0]), a), std::min(q(v[1]), a), std::min(q(v[2]), a), a);
        }
    }
}

}  // namespace engine
