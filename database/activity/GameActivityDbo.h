// The activities' record, stored under "activityDbo": the daily sign-in. Save() writes the save
// file at once, so a claim survives a kill right after it together with its rewards.
//
//   DB::activityDbo().signIn.day += 1;
//   DB::activityDbo().signIn.isUsed = true;
//   DB::activityDbo().Save();  // on disk now
#pragma once

#include <tuple>

#include "database/activity/SignInDbo.h"
#include "engine/save/RecordFields.h"

namespace Game::Logics::Database {

struct GameActivityDbo {
    static constexpr const char* Key = "activityDbo";
    // Days of the sign-in cycle.
    static constexpr int MaxDay = SignInDbo::MaxDay;

    SignInDbo signIn;

    // The stored record, or a new one (day 0, unused).
    static GameActivityDbo Load();
    // Writes the record and the save file now.
    void Save() const;
    // A new calendar day: today's claim is open again, and after the seventh claim the cycle
    // starts over at day 0.
    void DayChanged();

    // A day outside 0..MaxDay is damage.
    static constexpr auto Fields() {
        return std::tuple{engine::Field("signIn", &GameActivityDbo::signIn)};
    }
};

}  // namespace Game::Logics::Database
