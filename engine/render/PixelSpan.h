// Rows of premultiplied pixels blended in one call: the rasteriser's inner loops. With SSE2
// (every x86-64) four pixels go at a time; the results are exactly those of pixel::Over.
#pragma once

#include <cstdint>

namespace engine::pixel {

// Sets the `n` pixels from `row` to `value`.
void FillSolid(std::uint32_t* row, int n, std::uint32_t value);
// `src` over each of the `n` pixels from `row`.
void OverSolid(std::uint32_t* row, int n, std::uint32_t src);
// Each of the `n` pixels of `src` over the pixel of `dst` at the same place.
void OverRow(std::uint32_t* dst, const std::uint32_t* src, int n);

}  // namespace engine::pixel
