// The sign-in progress: the next day of the cycle to claim and whether today's claim is done.
#pragma once

namespace Game::Logics::Database {

struct SignInDbo {
    // 0-based index of the next day to claim, 0 to 6; 7 after the seventh claim until the next
    // day change starts the cycle again.
    int day = 0;
    bool isUsed = false;  // today's claim is done
};

}  // namespace Game::Logics::Database
