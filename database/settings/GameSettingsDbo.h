// The player's settings, stored under "settingsDbo": the language of the texts and whether
// sound effects play. A new record has no language (the game's default, Chinese) and sound on.
#pragma once

#include <string>

#include "engine/Json.h"

namespace Game::Logics::Database {

struct GameSettingsDbo {
    static constexpr const char* Key = "settingsDbo";

    std::string language;  // "zh" or "en"; empty: never chosen
    bool soundOn = true;

    static GameSettingsDbo Load();
    // Writes the record and the save file now (a choice is rare and should survive a kill).
    void Save() const;

    engine::Json ToJson() const;
    // Throws ContentError for a language other than "zh", "en" or empty.
    static GameSettingsDbo FromJson(const engine::JsonIn& in);
};

}  // namespace Game::Logics::Database
