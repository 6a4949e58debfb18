// The player's settings at work: the language of every text and the sound effects switch,
// kept in the settings record. A language switch takes effect at once: captions re-read their
// terms at the next frame and screens that compose texts hear SystemLanguageChanged.
//
//   GameSettings::ReadSavedLanguage(saveDir);              // before the first scene
//   GameSettings::ApplySaved();                          // at boot, after the save is open
//   GameSettings::SetLanguage(engine::Language::English);  // from the settings popup
#pragma once

#include <filesystem>
#include <optional>

#include "engine/i18n/Language.h"

namespace Game::Logics::Global {

class GameSettings {
  public:
    GameSettings() = delete;

    // The saved language (unless the command line chose one for this run) and the saved sound
    // switch.
    static void ApplySaved();
    // The language saved in the save file of `folder`, read before the save is opened, so the
    // first screens of a start (the title, the login) show the language the player chose.
    // Nothing when there is none or the file does not read: the save's own loading reports a
    // damaged file; this only reads.
    static std::optional<engine::Language> ReadSavedLanguage(const std::filesystem::path& folder);
    // Switches the texts, saves the choice and announces SystemLanguageChanged.
    static void SetLanguage(engine::Language language);
    static engine::Language language();
    // Sound effects on or off, saved.
    static void SetSoundOn(bool on);
    static bool soundOn();
};

}  // namespace Game::Logics::Global
