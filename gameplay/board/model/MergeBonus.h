// The merge bonus: a merge that reaches the configured level gives an extra item (placed in
// the first empty cell) unless the merged chain is excluded from it.
#pragma once

namespace Game::Logics::Gameplay::Model {

struct MergeBonusRule {
    int fromLevel = 0;          // the merged level that earns the bonus
    bool hasBonusItem = false;  // the configuration names an item to give
};

// A merge to `mergedLevel` of a chain (`excluded` from the bonus or not) earns the bonus.
constexpr bool EarnsBonus(const MergeBonusRule& rule, int mergedLevel, bool excluded) {
    return rule.hasBonusItem && mergedLevel >= rule.fromLevel && !excluded;
}

}  // namespace Game::Logics::Gameplay::Model
