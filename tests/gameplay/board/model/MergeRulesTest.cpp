// Which two items merge, what a merge leaves, and when it earns the bonus.
#include <gtest/gtest.h>

#include "gameplay/board/model/Item.h"
#include "gameplay/board/model/MergeBonus.h"

namespace Game::Logics::Gameplay::Model {
namespace {

// The last value, 5, is the chain's top level: two of level 4 still merge, two of level 5 do not.
constexpr Item Seed(int level) {
    return Item{"seed-bag", "GameSeedBag", level, 5};
}

TEST(MergeRules, OnlyEqualMergeableItemsBelowTheTopPair) {
    Item opening = Seed(2);
    opening.isOpen = true;
    // Not being ready does not prevent a merge by itself: the closed chest below is not ready
    // either and still pairs. What differs is isOpen.
    opening.isReady = false;
    Item closedChest = Seed(2);
    closedChest.isOpen = false;
    closedChest.isReady = false;
    Item duplicate = Seed(2);
    duplicate.isTemp = true;
    duplicate.isReady = false;
    Item spent = Seed(2);
    spent.canUpgradeable = false;
    Item otherClass = Seed(2);
    otherClass.kind = "GameDrawer";
    Item unknownClass = Seed(2);
    // An empty kind counts as unknown rather than different, so it pairs with a known one when the
    // rest matches.
    unknownClass.kind = {};
    Item otherChain = Seed(2);
    otherChain.chain = "drawer";
    struct Case {
        const char* name;
        Item a, b;
        bool pair;
    } cases[] = {
        {"equal", Seed(2), Seed(2), true},
        {"different levels", Seed(2), Seed(3), false},
        {"different chains", Seed(2), otherChain, false},
        {"different classes", Seed(2), otherClass, false},
        {"a class not known", Seed(2), unknownClass, true},
        {"at the top level", Seed(5), Seed(5), false},
        {"one below the top", Seed(4), Seed(4), true},
        {"being opened", Seed(2), opening, false},
        {"an unopened chest", closedChest, closedChest, true},
        {"a temporary duplicate", Seed(2), duplicate, false},
        {"a spent spawner", spent, Seed(2), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsPair(c.a, c.b), c.pair) << c.name;
        // The rule must not depend on which item is dragged. Several cases set their flag on one
        // side only, so a check of just the first item would fail here.
        EXPECT_EQ(IsPair(c.b, c.a), c.pair) << c.name << " (the other way)";
    }
}

TEST(MergeRules, AMergeRisesALevelAndConvertsOnlyAtTheTopOfAConvertingChain) {
    struct Case {
        // The level of the two items merged, not of the result: 4 gives 5, the top, and only there
        // does chainConverts matter. From 1 the result is 2, unconverted even on a converting
        // chain.
        int level;
        bool chainConverts;
        MergeResult result;
    } cases[] = {
        {1, true, {2, false}},
        {3, false, {4, false}},
        {4, false, {5, false}},  // the top: it stays and no longer merges
        {4, true, {5, true}},
    };
    for (const Case& c : cases) {
        MergeResult r = MergeOf(Seed(c.level), c.chainConverts);
        EXPECT_EQ(r.level, c.result.level) << c.level;
        EXPECT_EQ(r.converted, c.result.converted) << c.level;
    }
    // Five make 2 pairs, and the odd one is left over.
    EXPECT_EQ(MergedFrom(5), 2);  // two of a kind make one
    EXPECT_EQ(FirstLevelItemsIn(1), 1);
    // Each level takes two of the one below, so level 4 holds 2 * 2 * 2 = 8.
    EXPECT_EQ(FirstLevelItemsIn(4), 8);
}

TEST(MergeRules, TheBonusComesFromItsLevelOnUnexcludedChains) {
    // The bonus starts at level 5 and holds above it, so 4 earns nothing while 5 and 6 do; an
    // excluded chain earns none even at 5.
    const MergeBonusRule rule{5, true};
    struct Case {
        MergeBonusRule rule;
        int level;
        bool excluded, earns;
    } cases[] = {
        {rule, 4, false, false}, {rule, 5, false, true},        {rule, 6, false, true},
        {rule, 5, true, false},  {{5, false}, 5, false, false},  // no bonus item configured
    };
    for (const Case& c : cases)
        EXPECT_EQ(EarnsBonus(c.rule, c.level, c.excluded), c.earns) << c.level << c.excluded;
}

}  // namespace
}  // namespace Game::Logics::Gameplay::Model
