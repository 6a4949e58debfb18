#include "database/AppDbo.h"

#include "database/DboUtils.h"
#include "engine/save/RecordFields.h"

namespace Game::Logics::Database {

AppDbo AppDbo::Load() {
    return DboUtils::Load<AppDbo>(Key);
}

void AppDbo::Save() const {
    DboUtils::Save(Key, *this, false);
}

engine::Json AppDbo::ToJson() const {
    return engine::Json{{"localVer", localVer}};
}

AppDbo AppDbo::FromJson(const engine::JsonIn& in) {
    AppDbo dbo;
    engine::ReadField(in, "localVer", dbo.localVer);
    return dbo;
}

}  // namespace Game::Logics::Database
