/*
 * Loads and saves the sign-in record and rolls it over on a new day.
 */
#include "database/activity/GameActivityDbo.h"

#include "database/DboUtils.h"

namespace Game::Logics::Database {

GameActivityDbo GameActivityDbo::Load() {
    return DboUtils::Load<GameActivityDbo>(Key);
}

void GameActivityDbo::Save() const {
    DboUtils::Save(Key, *this, true);
}

void GameActivityDbo::DayChanged() {
    signIn.isUsed = false;
    // Day 3 stays 3; only 7 wraps to 0.
    if (signIn.day >= MaxDay) signIn.day = 0;
    Save();
}

}  // namespace Game::Logics::Database
