// A sprite shown at more steady sizes than it keeps copies of (an item bouncing between a few
// sizes, each held long enough to be cached) resamples every new size into the storage of the
// copy it pushes out: once the copies have grown, caching allocates nothing, and every copy
// has exactly the pixels of a fresh resample, whatever size the storage held before (larger,
// smaller, grown, shrunk). Counted with bench/alloc_count.cpp.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "bench/alloc_count.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "support/SamePixels.h"

namespace {

using testsupport::SamePixels;

using engine::Bitmap;
using engine::Sprite;

Bitmap Noise(int w, int h) {
    std::mt19937 rng(11);
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t a = rng() % 256;
            auto c = [&] { return a ? static_cast<std::uint32_t>(rng() % (a + 1)) : 0u; };
            b.row(y)[x] = engine::pixel::Pack(c(), c(), c(), a);
        }
    return b;
}

}  // namespace

TEST(SpriteCache, NewSizesTakeTheStorageOfTheCopiesTheyReplace) {
    const Sprite sprite("noise", Noise(96, 96));
    // Six sizes for four copies: shrunk, grown, and grown one way while shrunk the other.
    const std::vector<std::pair<int, int>> sizes = {{40, 40},  {120, 120}, {90, 90},
                                                    {100, 70}, {57, 61},   {96, 50}};
    engine::Resampler resampler;
    std::uint64_t frame = 0, allocations = 0;
    int copies = 0;
    for (int round = 0; round < 5; ++round) {
        const bool counted = round >= 2;  // the first rounds grow the copies
        for (auto [w, h] : sizes) {
            const Bitmap* copy = nullptr;
            const std::uint64_t before = mr_bench::AllocCount();
            for (std::uint64_t i = 0; i < Sprite::kStableFrames; ++i)
                copy = sprite.CachedAt(w, h, ++frame, resampler);
            if (counted) allocations += mr_bench::AllocCount() - before;
            ASSERT_TRUE(copy) << w << "x" << h;
            EXPECT_TRUE(SamePixels(*copy, engine::Resample(sprite.bitmap(), w, h)))
                << w << "x" << h << " in round " << round;
            ++copies;
            ++frame;  // a frame without it: the size counts from the start next time
        }
    }
    EXPECT_EQ(copies, 30);
    EXPECT_EQ(allocations, 0u);
}
