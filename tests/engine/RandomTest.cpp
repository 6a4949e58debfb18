// The run's generator draws the same numbers with every standard library: the bits are
// mt19937_64's (fixed by the standard) and the bounded draws are our own, so a seed's draws
// are pinned here. Format-1 records keep the library's draws they were made with.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/Random.h"

namespace {

struct PinnedInts {
    std::uint64_t seed;
    int min, max;
    std::vector<int> draws;
};

}  // namespace

TEST(Random, BoundedIntsAreTheDocumentedDrawsOfTheSeed) {
    // Worked out from the algorithm by hand (an independent model of mt19937_64 and of the
    // multiply-and-shift), not by this code.
    const PinnedInts cases[] = {
        {42, 0, 1000, {755, 639, 752, 136, 903, 94, 574, 372}},
        {42, INT_MIN, INT_MAX, {1095884668, 597135289, 1082955390}},
    };
    for (const auto& c : cases) {
        engine::Random random(c.seed);
        std::vector<int> got;
        for (std::size_t i = 0; i < c.draws.size(); ++i)
            got.push_back(random.Range(c.min, c.max));
        EXPECT_EQ(got, c.draws) << "seed " << c.seed << " in [" << c.min << ", " << c.max << ")";
    }
}

// libstdc++'s uniform_real_distribution gives 0.11741428103451812 for the third.
TEST(Random, RealsAreTheTop53BitsOfAWord) {
    engine::Random random(7);
    EXPECT_EQ(random.NextDouble(), 0.75438530415285798);
    EXPECT_EQ(random.NextDouble(), 0.94930120289264419);
    EXPECT_EQ(random.NextDouble(), 0.11741428103451801);
}

TEST(Random, EveryValueOfASmallSpanIsAsLikely) {
    engine::Random random(3);
    std::array<int, 6> counts{};
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) {
        const int n = random.Range(10, 16);
        ASSERT_GE(n, 10);
        ASSERT_LT(n, 16);
        ++counts[static_cast<std::size_t>(n - 10)];
    }
    for (int c : counts)
        EXPECT_NEAR(c, draws / 6, 400);  // about 4 standard deviations
}

TEST(Random, LegacyDrawsAreTheLibrarysForOldRecords) {
    engine::Random random(42);
    random.SetDrawAlgorithm(engine::DrawAlgorithm::Legacy);
    std::mt19937_64 gen(42);
    EXPECT_EQ(random.Range(0, 1000), std::uniform_int_distribution<int>(0, 999)(gen));
    EXPECT_EQ(random.NextDouble(), std::uniform_real_distribution<double>(0.0, 1.0)(gen));
}
