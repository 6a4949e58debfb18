// The sign-in progress: the next day of the cycle to claim and whether today's claim is done.
#pragma once

#include <tuple>

#include "engine/save/RecordFields.h"

namespace Game::Logics::Database {

struct SignInDbo {
    // Days of the sign-in cycle.
    static constexpr int MaxDay = 7;

    // 0-based index of the next day to claim, 0 to 6; 7 after the seventh claim until the next
    // day change starts the cycle again.
    int day = 0;
    bool isUsed = false;  // today's claim is done

    // A day past the cycle would index a day the table does not have.
    static constexpr auto Fields() {
        return std::tuple{engine::RangedField("day", &SignInDbo::day, 0, MaxDay),
                          engine::Field("isUsed", &SignInDbo::isUsed)};
    }
};

}  // namespace Game::Logics::Database
