// Random numbers: ranges keep their bounds, the run's seed makes draws repeatable, and a
// generator of its own does not disturb the run's sequence.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/testing/Driver.h"
#include "kit/util/RandomUtils.h"
#include "kit/util/ZRRandom.h"
#include "kit/util/ZRRandomDefault.h"

using ZRKit::IZRRandom;
using ZRKit::RandomUtils;
using ZRKit::ZRRandom;
using ZRKit::ZRRandomDefault;

namespace {

// Random generators are checked for their bounds, their repeatability by seed and the shape of
// their Gaussian draws. Draws and ExpectBounds take the IZRRandom interface, so the same checks
// serve the run's global generator and one with its own seed. Creating a Driver starts the run's
// sequence from its seed, so tests that compare global draws create a new one before each
// sequence.
std::vector<int> Draws(IZRRandom& random, int count = 16) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        out.push_back(random.Range(0, 1000));
    return out;
}

// Checks the bounds every IZRRandom promises.
void ExpectBounds(IZRRandom& random) {
    // Staying inside the range is not enough: a generator that never reached an end would pass.
    // These flags show that both -3 and 3 turn up among the seven possible integers.
    bool sawMin = false, sawMaxMinusOne = false;
    for (int i = 0; i < 2000; ++i) {
        int n = random.Range(-3, 4);
        ASSERT_GE(n, -3);
        ASSERT_LT(n, 4);
        sawMin |= n == -3;
        sawMaxMinusOne |= n == 3;
        float f = random.Range(2.5f, 3.0f);
        ASSERT_GE(f, 2.5f);
        // The upper bound is allowed for floats but excluded for integers.
        ASSERT_LE(f, 3.0f);
        float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_TRUE(sawMin && sawMaxMinusOne);
    EXPECT_EQ(random.Range(5, 5), 5);
    // An empty or reversed integer range gives its first argument instead of failing.
    EXPECT_EQ(random.Range(5, 3), 5);
    EXPECT_EQ(random.Range(1.5f, 1.5f), 1.5f);
}

}  // namespace

TEST(Random, EveryGeneratorKeepsItsBounds) {
    engine::testkit::Driver driver;
    ZRRandomDefault global;
    ZRRandom own(99);
    ExpectBounds(global);
    ExpectBounds(own);
    ExpectBounds(ZRRandom::Default());
    for (int i = 0; i < 1000; ++i) {
        int n = RandomUtils::Range(0, 3);
        ASSERT_TRUE(n >= 0 && n < 3);
    }
}

TEST(Random, TheRunSeedRepeatsTheGlobalDraws) {
    auto run = [](std::uint64_t seed) {
        engine::testkit::Driver driver({.seed = seed});
        ZRRandomDefault global;
        std::vector<int> draws = Draws(global);
        draws.push_back(RandomUtils::Range(0, 1000));
        // Takes sixteen draws but keeps only the first, so a run compares 16 + 1 + 1 + 1 = 19
        // values.
        draws.push_back(Draws(ZRRandom::Default()).front());
        draws.push_back(RandomUtils::GetRandom().Range(0, 1000));
        return draws;
    };
    EXPECT_EQ(run(11), run(11));
    EXPECT_NE(run(11), run(12));
}

TEST(Random, AGeneratorOfItsOwnIsSeedableAndIndependent) {
    engine::testkit::Driver driver({.seed = 5});
    ZRRandom a(123), b(123);
    EXPECT_EQ(Draws(a), Draws(b));
    a.Seed(123);
    b.Seed(123);
    EXPECT_EQ(Draws(a), Draws(b));

    // Drawing from an own generator leaves the run's sequence alone.
    ZRRandomDefault global;
    std::vector<int> expected;
    {
        // Records the reference sequence for seed 5. The block ends this driver before the next
        // one starts the same seed again.
        engine::testkit::Driver same({.seed = 5});
        expected = Draws(global);
    }
    engine::testkit::Driver again({.seed = 5});
    // These 100 draws fall between seeding and the global draws. If the two shared state, the
    // global sequence would start 100 values late and differ.
    Draws(a, 100);
    EXPECT_EQ(Draws(global), expected);
    EXPECT_EQ(&ZRRandom::Default(), &ZRRandom::Default());
}

TEST(Random, GaussianIsCentredClampedAndSpreadAsAsked) {
    engine::testkit::Driver driver({.seed = 2});
    constexpr int kCount = 20000;
    double sum = 0, sumSq = 0;
    for (int i = 0; i < kCount; ++i) {
        float g = RandomUtils::RandomGaussian(10, 40);
        ASSERT_GE(g, 10.0f);
        ASSERT_LE(g, 40.0f);
        sum += g;
        // Widened to double before multiplying, so the square is not rounded to float before it is
        // summed.
        sumSq += static_cast<double>(g) * g;
    }
    const double mean = sum / kCount, sd = std::sqrt(sumSq / kCount - mean * mean);
    // With 20000 draws of deviation 5 the mean strays by about 5 / sqrt(20000) = 0.035, so 0.2
    // leaves ample room.
    EXPECT_NEAR(mean, 25.0, 0.2);
    EXPECT_NEAR(sd, 5.0, 0.2);  // (max - mean) / 3, barely touched by the clamp at 3 sigma
    EXPECT_EQ(RandomUtils::RandomGaussian(7, 7), 7.0f);
}
