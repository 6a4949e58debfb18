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
};

}  // namespace Game::Logics::Gameplay
