#include "database/activity/GameActivityDbo.h"

#include "database/DboUtils.h"
#include "engine/save/RecordFields.h"

namespace Game::Logics::Database {

GameActivityDbo GameActivityDbo::Load() {
    return DboUtils::Load<GameActivityDbo>(Key);
}

void GameActivityDbo::Save() const {
    DboUtils::Save(Key, *this, true);
}

void GameActivityDbo::DayChanged() {
    signIn.isUsed = false;
    if (signIn.day >= MaxDay) signIn.day = 0;
    Save();
}

engine::Json GameActivityDbo::ToJson() const {
    return engine::Json{{"signIn", {{"day", signIn.day}, {"isUsed", signIn.isUsed}}}};
}

GameActivityDbo GameActivityDbo::FromJson(const engine::JsonIn& in) {
    GameActivityDbo dbo;
    if (auto signIn = in.Optional("signIn")) {
        engine::ReadField(*signIn, "day", dbo.signIn.day);
        engine::ReadField(*signIn, "isUsed", dbo.signIn.isUsed);
        // A day past the cycle would index a day the table does not have.
        if (dbo.signIn.day < 0 || dbo.signIn.day > MaxDay)
            (*signIn)["day"].Fail("a day from 0 to " + std::to_string(MaxDay));
    }
    return dbo;
}

}  // namespace Game::Logics::Database
