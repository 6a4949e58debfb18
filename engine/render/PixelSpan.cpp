/*
 * Composes premultiplied pixels in place: each destination channel is scaled by 255 minus the
 * source alpha, then the source channel is added. Vector loops take whole groups of pixels, and a
 * scalar loop continues from the same index for the last few. An opaque colour needs no blending,
 * so OverSolid passes it to FillSolid.
 */
#include "engine/render/PixelSpan.h"

#include "engine/render/Bitmap.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::pixel {

#if defined(__SSE2__)
namespace {

// d * inv / 255, rounded, on 16-bit lanes (the same rounding as Mul255).
inline __m128i MulDiv255(__m128i d, __m128i inv) {
    // Divides by 255 without a division. For d = 200 and inv = 127, t is 25528, its high byte 99
    // is added, and 25627 >> 8 gives 100 (25400 / 255 is 99.6). With both inputs at most 255 the
    // sum peaks at 65407, so an unsigned 16-bit lane cannot overflow.
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(d, inv), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

}  // namespace
#endif

void FillSolid(std::uint32_t* row, int n, std::uint32_t value) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi32(static_cast<int>(value));
    for (; i + 16 <= n; i += 16) {
        auto* p = reinterpret_cast<__m128i*>(row + i);
        _mm_storeu_si128(p, v);
        _mm_storeu_si128(p + 1, v);
        _mm_storeu_si128(p + 2, v);
        _mm_storeu_si128(p + 3, v);
    }
    for (; i + 4 <= n; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), v);
#endif
    for (; i < n; ++i)
        row[i] = value;
}

void OverSolid(std::uint32_t* row, int n, std::uint32_t src) {
    if (n <= 0) return;
    if (A(src) == 255) {
        FillSolid(row, n, src);
        return;
    }
    // Tests the whole pixel, not just its alpha: a source with zero alpha but some colour still
    // adds light.
    if (src == 0) return;
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i inv = _mm_set1_epi16(static_cast<short>(255 - A(src)));
    const __m128i s = _mm_set1_epi32(static_cast<int>(src));
    for (; i + 4 <= n; i += 4) {
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        __m128i lo = MulDiv255(_mm_unpacklo_epi8(d, zero), inv);
        __m128i hi = MulDiv255(_mm_unpackhi_epi8(d, zero), inv);
        // The byte add wraps rather than saturates. It relies on premultiplied input, where no
        // source channel exceeds alpha and the scaled destination is at most 255 - alpha.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i),
                         _mm_add_epi8(_mm_packus_epi16(lo, hi), s));
    }
#endif
    for (; i < n; ++i)
        row[i] = Over(row[i], src);
}

void OverRow(std::uint32_t* dst, const std::uint32_t* src, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        // A pixel's four mask bits are set only when the entire pixel is zero, so 0xFFFF means
        // that all four leave dst as it was.
        int mask = _mm_movemask_epi8(_mm_cmpeq_epi32(s, zero));
        if (mask == 0xFFFF) continue;  // four transparent pixels (most of a text's box)
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        __m128i slo = _mm_unpacklo_epi8(s, zero), shi = _mm_unpackhi_epi8(s, zero);
        // Each pixel's alpha in all four of its lanes, then 255 - alpha.
        __m128i alo = _mm_shufflehi_epi16(_mm_shufflelo_epi16(slo, 0xFF), 0xFF);
        __m128i ahi = _mm_shufflehi_epi16(_mm_shufflelo_epi16(shi, 0xFF), 0xFF);
        __m128i lo = MulDiv255(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(full, alo));
        __m128i hi = MulDiv255(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(full, ahi));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i),
                         _mm_add_epi8(_mm_packus_epi16(lo, hi), s));
    }
#endif
    for (; i < n; ++i)
        if (std::uint32_t s = src[i]) dst[i] = Over(dst[i], s);
}

}  // namespace engine::pixel
