/*
 * Keeps the settings record, the engine's localization and its sound manager in step. ApplySaved
 * carries the record to the engine; the setters update both sides and save.
 */
#include "global/GameSettings.h"

#include "database/DB.h"
#include "engine/Engine.h"
#include "engine/audio/SoundManager.h"
#include "engine/i18n/Localization.h"
#include "kit/event/EventManager.h"

namespace Game::Logics::Global {
namespace {

using Database::DB;

void ApplySound(bool on) {
    // Without an engine or sound manager nothing is muted; the record still holds the choice.
    if (!engine::Engine::HasCurrent()) return;
    if (auto* sounds = engine::Engine::Current().FindService<engine::SoundManager>())
        sounds->SetMuted(!on);
}

}  // namespace

void GameSettings::ApplySaved() {
    auto& terms = engine::Localization::Get();
    // A pinned language wins, and an empty or unknown saved code leaves the current one.
    if (!terms.pinned() && !DB::settingsDbo.language.empty())
        if (auto saved = engine::ParseLanguage(DB::settingsDbo.language)) terms.SetLanguage(*saved);
    ApplySound(DB::settingsDbo.soundOn);
}

void GameSettings::SetLanguage(engine::Language language) {
    engine::Localization::Get().SetLanguage(language);
    DB::settingsDbo.language = std::string(engine::LanguageCode(language));
    DB::settingsDbo.Save();
    // Sent last, so listeners find the new language already active and saved.
    ZRKit::EventManager::Notify(ZRKit::GameEvent::SystemLanguageChanged);
}

engine::Language GameSettings::language() {
    return engine::Localization::Get().language();
}

void GameSettings::SetSoundOn(bool on) {
    DB::settingsDbo.soundOn = on;
    DB::settingsDbo.Save();
    ApplySound(on);
}

bool GameSettings::soundOn() {
    return DB::settingsDbo.soundOn;
}

}  // namespace Game::Logics::Global
