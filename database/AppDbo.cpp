/*
 * Passes the application record to DboUtils; saving leaves the file itself for a later write.
 */
#include "database/AppDbo.h"

#include "database/DboUtils.h"

namespace Game::Logics::Database {

AppDbo AppDbo::Load() {
    return DboUtils::Load<AppDbo>(Key);
}

void AppDbo::Save() const {
    DboUtils::Save(Key, *this, false);
}

}  // namespace Game::Logics::Database
