// List shortcuts, and a shuffle that is a fair Fisher-Yates drawn from the run's seeded
// generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/testing/Driver.h"
#include "kit/util/ListEx.h"

namespace ListEx = ZRKit::ListEx;

// Small vectors are passed through the list helpers to pin down what they return and what they
// leave behind. Reading or removing an end reports "nothing" as a null pointer or an empty
// optional, so no call needs a size check first. The shuffle tests keep a Driver alive while they
// draw, since its seed decides the order that comes out.
TEST(ListEx, EmptinessCountsAMissingListAsEmpty) {
    std::vector<int> empty, one{1};
    const std::vector<int>* missing = nullptr;
    EXPECT_TRUE(ListEx::IsEmpty(missing));
    EXPECT_TRUE(ListEx::IsEmpty(&empty));
    EXPECT_TRUE(ListEx::IsEmpty(empty));
    EXPECT_FALSE(ListEx::IsEmpty(&one));
    EXPECT_FALSE(ListEx::IsNotEmpty(missing));
    EXPECT_TRUE(ListEx::IsNotEmpty(one));
}

TEST(ListEx, EndsAndRemovalFromEitherEnd) {
    std::vector<std::string> list{"a", "b", "c"};
    ASSERT_NE(ListEx::First(list), nullptr);
    EXPECT_EQ(*ListEx::First(list), "a");
    EXPECT_EQ(*ListEx::Last(list), "c");
    *ListEx::Last(list) = "C";  // the element itself, not a copy

    // Getting "C" back proves that the write through Last reached the list.
    EXPECT_EQ(ListEx::Pop(list), "C");
    EXPECT_EQ(ListEx::Shift(list), "a");
    EXPECT_EQ(list, std::vector<std::string>{"b"});
    EXPECT_EQ(ListEx::Pop(list), "b");

    // Empty: nothing, and the list stays empty.
    EXPECT_EQ(ListEx::First(list), nullptr);
    EXPECT_EQ(ListEx::Last(list), nullptr);
    EXPECT_EQ(ListEx::Pop(list), std::nullopt);
    EXPECT_EQ(ListEx::Shift(list), std::nullopt);
    EXPECT_TRUE(list.empty());
}

TEST(ListEx, PopAndShiftLeaveAMissingElementInPlace) {
    auto kept = std::make_unique<int>(4);
    std::vector<std::unique_ptr<int>> list;
    list.push_back(nullptr);
    list.push_back(std::move(kept));
    list.push_back(nullptr);
    // A null at the end gives nullopt and is not removed, so nullopt does not prove that the list
    // is empty. A loop that pops until nullopt would stop here with three elements left.
    EXPECT_EQ(ListEx::Pop(list), std::nullopt);
    EXPECT_EQ(ListEx::Shift(list), std::nullopt);
    EXPECT_EQ(list.size(), 3u);
    list.pop_back();
    auto popped = ListEx::Pop(list);  // move-only elements move out
    ASSERT_TRUE(popped.has_value());
    // The first star opens the optional, the second the unique_ptr inside it.
    EXPECT_EQ(**popped, 4);
    EXPECT_EQ(list.size(), 1u);
}

TEST(ListEx, ShuffleKeepsTheElementsAndOneElementListsUnchanged) {
    engine::testkit::Driver driver;
    std::vector<int> one{42};
    // Shuffle works in place and returns the same list, which the address comparison shows.
    EXPECT_EQ(&ListEx::Shuffle(one), &one);
    EXPECT_EQ(one, std::vector<int>{42});
    std::vector<int> none;
    EXPECT_TRUE(ListEx::Shuffle(none).empty());

    std::vector<int> list(50);
    std::iota(list.begin(), list.end(), 0);
    ListEx::Shuffle(list);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    // An honest shuffle could return the sorted order, but only once in 50! tries.
    EXPECT_NE(list, sorted);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i);
}

TEST(ListEx, ShuffleIsRepeatableWithTheRunSeed) {
    auto shuffled = [](std::uint64_t seed) {
        engine::testkit::Driver driver({.seed = seed});
        std::vector<int> list(20);
        std::iota(list.begin(), list.end(), 0);
        // The lambda returns by value, so the reference from Shuffle is copied before the local
        // list goes away.
        return ListEx::Shuffle(list);
    };
    // Both calls start a Driver of their own, so the second begins the sequence again instead of
    // continuing it.
    EXPECT_EQ(shuffled(7), shuffled(7));
    EXPECT_NE(shuffled(7), shuffled(8));
}

TEST(ListEx, ShuffleDrawsEveryOrderEquallyOften) {
    // A Fisher-Yates with an off-by-one (e.g. j in [0, n - 1)) never leaves the list as it was,
    // or favours some orders; every one of the 6 orders of 3 elements must come up ~1/6.
    engine::testkit::Driver driver({.seed = 3});
    std::map<std::vector<int>, int> seen;
    constexpr int kRuns = 60000;
    for (int i = 0; i < kRuns; ++i) {
        std::vector<int> list{0, 1, 2};
        ++seen[ListEx::Shuffle(list)];
    }
    // A swap that never picks the element's own place would reach only 2 of the 6 orders for three
    // elements.
    ASSERT_EQ(seen.size(), 6u);
    // The target is 10000 per order, give or take 1000. Chance alone moves a count by about 91
    // (one standard deviation), so a fair shuffle stays far inside the limit.
    for (const auto& [order, count] : seen)
        EXPECT_NEAR(count, kRuns / 6, kRuns / 60);
}
