// The player's settings at work: the language of every text and the sound effects switch,
// kept in the settings record. A language switch takes effect at once: captions re-read their
// terms at the next frame and screens that compose texts hear SystemLanguageChanged.
//
//   GameSettings::ApplySaved();                          // at boot, after the save is open
//   GameSettings::SetLanguage(engine::Language::English);  // from the settings popup
#pragma once

#include "engine/i18n/Language.h"

namespace Game::Logics::Global {

class GameSettings {
  public:
    GameSettings() = delete;

    // The saved language (unless the command line chose one for this run) and the saved sound
    // switch.
    static void ApplySaved();
    // Switches the texts, saves the choice and announces SystemLanguageChanged.
    static void SetLanguage(engine::Language language);
    static engine::Language language();
    // Sound effects on or off, saved.
    static void SetSoundOn(bool on);
    static bool soundOn();
};

}  // namespace Game::Logics::Global
