// One day of the sign-in cycle: every reward is granted on a claim; the popup shows the first.
#pragma once

#include <vector>

#include "config/GameReward.h"

namespace Game::Logics::Gameplay {

struct SignInData {
    std::vector<GameReward> rewards;  // at least one
};

}  // namespace Game::Logics::Gameplay
