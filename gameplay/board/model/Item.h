// An item on the board as the rules see it: its chain, class and level, and the flags that
// decide whether it may merge. The strings are views of the catalogue's (which outlives every
// board), so an item is a small value that costs no allocation.
#pragma once

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Game::Logics::Gameplay::Model {

struct Item {
    std::string_view chain;  // the chain id
    std::string_view kind;   // the template's class name; empty when unknown
    int level = 1;
    int maxLevel = 1;            // the chain's top level: an item there no longer merges
    bool canUpgradeable = true;  // cleared for good by a spent spawner's first tap
    bool isOpen = true;
    bool isReady = true;
    bool isTemp = false;  // a temporary duplicate

    // Usable: opened, waited, and not a temporary duplicate.
    constexpr bool Ready() const { return isReady && !isTemp; }
    // May still merge: not capped by a spent spawner and not in the middle of being opened
    // (an unopened chest may merge).
    constexpr bool CanMerge() const { return canUpgradeable && (!isOpen || Ready()); }
    constexpr bool AtTop() const { return level >= maxLevel; }
};

// `a` dropped on `b` (or `b` on `a`) merges: both may merge, `a` is below its chain's top
// level, and both have the same chain, class and level.
constexpr bool IsPair(const Item& a, const Item& b) {
    if (!a.CanMerge() || !b.CanMerge() || a.AtTop()) return false;
    if (a.chain != b.chain) return false;
    if (!a.kind.empty() && !b.kind.empty() && a.kind != b.kind) return false;
    return a.level == b.level;
}

// What a merge leaves: one item a level up, or the chain's conversion item when that level is
// the top and the chain names one.
struct MergeResult {
    int level = 0;           // the merged item's new level
    bool converted = false;  // replaced by the chain's conversion item
};

constexpr MergeResult MergeOf(const Item& target, bool chainConverts) {
    int level = target.level + 1;
    return {level, chainConverts && level >= target.maxLevel};
}

// How many items of the next level `n` items of one level make by merging.
constexpr long long MergedFrom(long long n) {
    return n / 2;
}

// How many level-1 items of its chain merge into one item of `level` (two per level up).
inline double FirstLevelItemsIn(int level) {
    return std::ldexp(1.0, std::max(0, level - 1));
}

}  // namespace Game::Logics::Gameplay::Model
