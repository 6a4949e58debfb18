/*
 * Passes the settings record to and from DboUtils under its key, and rejects a stored language
 * other than "zh", "en" or empty on reading.
 */
#include "database/settings/GameSettingsDbo.h"

#include "database/DboUtils.h"

namespace Game::Logics::Database {

GameSettingsDbo GameSettingsDbo::Load() {
    return DboUtils::Load<GameSettingsDbo>(Key);
}

void GameSettingsDbo::Save() const {
    DboUtils::Save(Key, *this, true);
}

void GameSettingsDbo::OnRead(const engine::JsonIn& in) const {
    if (!language.empty() && language != "zh" && language != "en")
        in["language"].Fail("\"zh\" or \"en\"");
}

}  // namespace Game::Logics::Database
