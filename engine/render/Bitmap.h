// A CPU image: width x height pixels of premultiplied RGBA, one std::uint32_t each, packed
// R | G << 8 | B << 16 | A << 24. Frames, text and sprites all live in Bitmaps; the software
// rasteriser draws into them and the PNG writer saves them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Color.h"

namespace engine {

// A straight (not premultiplied) 8-bit colour, as a PNG viewer shows it.
struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

namespace pixel {

constexpr std::uint32_t Pack(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    return r | (g << 8) | (b << 16) | (a << 24);
}
constexpr std::uint32_t R(std::uint32_t p) {
    return p & 0xFF;
}
constexpr std::uint32_t G(std::uint32_t p) {
    return (p >> 8) & 0xFF;
}
constexpr std::uint32_t B(std::uint32_t p) {
    return (p >> 16) & 0xFF;
}
constexpr std::uint32_t A(std::uint32_t p) {
    return p >> 24;
}

// x * y / 255, rounded, for x, y in [0, 255].
constexpr std::uint32_t Mul255(std::uint32_t x, std::uint32_t y) {
    std::uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// `src` over `dst`, both premultiplied.
inline std::uint32_t Over(std::uint32_t dst, std::uint32_t src) {
    std::uint32_t inv = 255 - A(src);
    if (inv == 0) return src;
    std::uint32_t rb = (dst & 0x00FF00FFu) * inv + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    std::uint32_t ag = ((dst >> 8) & 0x00FF00FFu) * inv + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return src + (rb | ag);
}

// Every channel of a premultiplied pixel scaled by `k` in [0, 256] (256 keeps it).
inline std::uint32_t Scale(std::uint32_t p, std::uint32_t k) {
    std::uint32_t rb = ((p & 0x00FF00FFu) * k >> 8) & 0x00FF00FFu;
    std::uint32_t ag = (((p >> 8) & 0x00FF00FFu) * k) & 0xFF00FF00u;
    return rb | ag;
}

// A straight float colour, clamped, premultiplied and packed.
std::uint32_t FromColor(Color c);
// A premultiplied pixel back to a straight colour.
Rgba8 Unpremultiply(std::uint32_t p);

}  // namespace pixel

class Bitmap {
  public:
    Bitmap() = default;
    Bitmap(int width, int height, std::uint32_t fill = 0);

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _width <= 0 || _height <= 0; }
    std::size_t byteSize() const { return _pixels.size() * sizeof(std::uint32_t); }

    std::uint32_t* row(int y) {
        _stamp = 0;
        return _pixels.data() + static_cast<std::size_t>(y) * _width;
    }
    const std::uint32_t* row(int y) const {
        return _pixels.data() + static_cast<std::size_t>(y) * _width;
    }
    std::uint32_t* data() {
        _stamp = 0;
        return _pixels.data();
    }
    const std::uint32_t* data() const { return _pixels.data(); }

    // The premultiplied pixel at (x, y); (x, y) must lie inside.
    std::uint32_t raw(int x, int y) const { return row(y)[x]; }
    // The straight colour at (x, y), as a saved PNG shows it; transparent outside.
    Rgba8 At(int x, int y) const;

    // Changes the size; the memory is kept when it shrinks, so a frame buffer that is
    // resized to the same size every frame never allocates. The content is undefined.
    void Resize(int width, int height);
    void Fill(std::uint32_t value);

    // A number naming the current content: it changes whenever the pixels may have changed
    // (any writable access), and a copy shares it with its source. The renderer compares
    // stamps to tell an unchanged image from a redrawn one. Never 0.
    std::uint64_t stamp() const;

  private:
    int _width = 0, _height = 0;
    mutable std::uint64_t _stamp = 0;  // 0: not named since the last writable access
    std::vector<std::uint32_t> _pixels;
};

// `src` resampled to `width` x `height`: area averaging when shrinking (no aliasing), bilinear
// when growing. Used once per cached size, not per frame.
Bitmap Resample(const Bitmap& src, int width, int height);

// Resample into a kept bitmap with kept scratch buffers: the same pixels as Resample, and no
// allocation once `out` and the buffers have grown to the sizes asked for (the renderer's
// sprite cache resamples a breathing item's sizes again and again).
class Resampler {
  public:
    void Into(const Bitmap& src, int width, int height, Bitmap& out);

  private:
    // One axis of an area-averaging shrink: for each output cell, the source cells it covers
    // and their weights (sum 1).
    struct Span {
        int first = 0, last = 0;      // source indices [first, last]
        float wFirst = 0, wLast = 0;  // weights of the partial end cells; the middle weigh `inner`
        float inner = 0;
    };
    static void AreaSpans(int srcSize, int dstSize, std::vector<Span>& spans);
    static float Weight(const Span& s, int i);

    std::vector<Span> _xs, _ys;
    std::vector<float> _rows;   // every source row shrunk to the output width
    std::vector<float> _mixed;  // one output row before rounding
};

}  // namespace engine
