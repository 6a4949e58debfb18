// The experience table: per player level, the experience needed to leave it and the rewards
// handed out by the level screen.
#pragma once

#include <string>
#include <vector>

#include "config/GameReward.h"

namespace Game::Logics::Gameplay {

struct ExpConfig {
    int level = 0;
    int exp = 0;  // experience needed to leave this level
    std::vector<GameReward> rewards;

    // "<level>\t<exp>".
    std::string ToString() const { return std::to_string(level) + "\t" + std::to_string(exp); }
};

struct GameExpConfig {
    std::vector<ExpConfig> expConfigs;

    // The first entry of `curLevel`, or null.
    const ExpConfig* FindExpConfig(int curLevel) const {
        for (const auto& c : expConfigs)
            if (c.level == curLevel) return &c;
        return nullptr;
    }
    // The experience needed to leave `curLevel`; 0 without an entry.
    int GetNextExp(int curLevel) const {
        const ExpConfig* c = FindExpConfig(curLevel);
        return c ? c->exp : 0;
    }
    // The player may leave `curLevel` with `exp`: the level has an entry, its experience is
    // reached and a next level exists (the top level takes no more level-ups however much
    // experience piles up).
    bool CanLevelUp(int curLevel, int exp) const {
        const ExpConfig* c = FindExpConfig(curLevel);
        return c && exp >= c->exp && FindExpConfig(curLevel + 1);
    }
};

}  // namespace Game::Logics::Gameplay
