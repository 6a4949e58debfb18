#include "database/settings/GameSettingsDbo.h"

#include "database/DboUtils.h"
#include "engine/save/RecordFields.h"

namespace Game::Logics::Database {

GameSettingsDbo GameSettingsDbo::Load() {
    return DboUtils::Load<GameSettingsDbo>(Key);
}

void GameSettingsDbo::Save() const {
    DboUtils::Save(Key, *this, true);
}

engine::Json GameSettingsDbo::ToJson() const {
    return engine::Json{{"language", language}, {"soundOn", soundOn}};
}

GameSettingsDbo GameSettingsDbo::FromJson(const engine::JsonIn& in) {
    GameSettingsDbo dbo;
    engine::ReadField(in, "language", dbo.language);
    engine::ReadField(in, "soundOn", dbo.soundOn);
    if (!dbo.language.empty() && dbo.language != "zh" && dbo.language != "en")
        in["language"].Fail("\"zh\" or \"en\"");
    return dbo;
}

}  // namespace Game::Logics::Database
