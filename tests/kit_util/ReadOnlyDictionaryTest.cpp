// A read-only view: lookups see the dictionary as it is, mutations are refused.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kit/util/ReadOnlyDictionary.h"

using ZRKit::ReadOnlyDictionary;

// A view is laid over an ordinary map, then read through its lookups and asked to change it. The
// view refers to the owner's map and holds no copy, so the map must outlive it and later changes
// by the owner show through. The second test runs the mutators from a table and expects the same
// exception from them, with the map left as it was.
TEST(ReadOnlyDictionary, LookupsPassThroughToTheLiveDictionary) {
    std::map<std::string, int> prices{{"chest", 30}, {"energy", 10}};
    ReadOnlyDictionary<std::string, int> view(prices);

    EXPECT_TRUE(view.IsReadOnly());
    EXPECT_EQ(view.Count(), 2u);
    EXPECT_TRUE(view.ContainsKey("chest"));
    EXPECT_FALSE(view.ContainsKey("gold"));
    int value = -1;
    EXPECT_TRUE(view.TryGetValue("energy", value));
    EXPECT_EQ(value, 10);
    EXPECT_FALSE(view.TryGetValue("gold", value));
    // A failed lookup leaves the output argument alone, so it still holds the 10 from before.
    EXPECT_EQ(value, 10);
    EXPECT_EQ(view["chest"], 30);
    // Indexing a missing key throws, where std::map would insert a default value; Find reports the
    // same case as null.
    EXPECT_THROW(view["gold"], std::out_of_range);
    EXPECT_EQ(view.Find("gold"), nullptr);
    EXPECT_TRUE(view.Contains({"chest", 30}));
    EXPECT_FALSE(view.Contains({"chest", 31}));
    // The exact order can be expected only because std::map sorts its keys.
    EXPECT_EQ(view.Keys(), (std::vector<std::string>{"chest", "energy"}));
    EXPECT_EQ(view.Values(), (std::vector<int>{30, 10}));

    std::vector<std::pair<std::string, int>> copy(3);
    view.CopyTo(copy, 1);
    EXPECT_EQ(copy[1], (std::pair<std::string, int>{"chest", 30}));
    EXPECT_EQ(copy[2], (std::pair<std::string, int>{"energy", 10}));
    // Two entries starting at index 2 would need four slots, and the target has three.
    EXPECT_THROW(view.CopyTo(copy, 2), std::out_of_range);

    prices["gold"] = 5;  // the owner changes it: the view sees it
    EXPECT_EQ(view.Count(), 3u);
    int total = 0;
    for (const auto& [key, price] : view)
        total += price;
    EXPECT_EQ(total, 45);
}

TEST(ReadOnlyDictionary, EveryMutationIsRefusedAndChangesNothing) {
    std::unordered_map<int, std::string> names{{1, "cat"}};
    ReadOnlyDictionary view(names);  // the map type is deduced
    const std::vector<std::pair<const char*, std::function<void()>>> mutations{
        {"Add", [&] { view.Add(2, "dog"); }}, {"Add pair", [&] { view.Add({2, "dog"}); }},
        {"Remove", [&] { view.Remove(1); }},  {"Remove pair", [&] { view.Remove({1, "cat"}); }},
        {"Set", [&] { view.Set(1, "dog"); }}, {"Clear", [&] { view.Clear(); }},
    };
    for (const auto& [name, mutate] : mutations) {
        SCOPED_TRACE(name);
        try {
            mutate();
            ADD_FAILURE() << "not refused";
        } catch (const std::logic_error& e) {
            // std::out_of_range is also a logic_error, so the text is what tells a refusal from a
            // failed lookup.
            EXPECT_STREQ(e.what(), "This dictionary is read-only");
        }
    }
    EXPECT_EQ(names, (std::unordered_map<int, std::string>{{1, "cat"}}));
}
