// The sign-in table: the days of the seven-day cycle in order, day 1 first. Loaded from
// assets/config/ActivitySignInConfig.json; the catalogue refuses fewer than MinDays days.
#pragma once

#include <vector>

#include "config/SignInData.h"

namespace Game::Logics::Gameplay {

struct ActivitySignInConfig {
    // The days the sign-in popup shows (one cell each).
    static constexpr int MinDays = 7;

    std::vector<SignInData> signInList;
};

}  // namespace Game::Logics::Gameplay
