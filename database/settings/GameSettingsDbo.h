// The player's settings, stored under "settingsDbo": the language of the texts and whether
// sound effects play. A new record has no language (the game's default, Chinese) and sound on.
#pragma once

#include <string>
#include <tuple>

#include "engine/save/RecordFields.h"

namespace Game::Logics::Database {

struct GameSettingsDbo {
    static constexpr const char* Key = "settingsDbo";

    std::string language;  // "zh" or "en"; empty: never chosen
    bool soundOn = true;

    static GameSettingsDbo Load();
    // Writes the record and the save file now (a choice is rare and should survive a kill).
    void Save() const;

    static constexpr auto Fields() {
        using D = GameSettingsDbo;
        return std::tuple{engine::Field("language", &D::language),
                          engine::Field("soundOn", &D::soundOn)};
    }
    // Throws ContentError for a language other than "zh", "en" or empty.
    void OnRead(const engine::JsonIn& in) const;
};

}  // namespace Game::Logics::Database
