/*
 * Keeps the settings record, the text language and the muting of sounds in step. The setters store
 * and save a choice as well as applying it, while ApplySaved carries the record's values back to
 * the running services. ReadSavedLanguage goes to the file itself and only returns what it finds,
 * leaving the record and the texts as they are.
 */
#include "global/GameSettings.h"

#include "database/DB.h"
#include "database/settings/GameSettingsDbo.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/RegularFile.h"
#include "engine/audio/SoundManager.h"
#include "engine/i18n/Localization.h"
#include "engine/save/SaveStore.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"

namespace Game::Logics::Global {
namespace {

using Database::DB;

// Does nothing without a current engine or a sound manager; the choice still stands in the record.
void ApplySound(bool on) {
    if (!engine::Engine::HasCurrent()) return;
    if (auto* sounds = engine::Engine::Current().FindService<engine::SoundManager>())
        sounds->SetMuted(!on);
}

}  // namespace

void GameSettings::ApplySaved() {
    // An empty or unknown language code leaves the current language in place.
    auto& terms = engine::Localization::Get();
    if (!terms.pinned() && !DB::settingsDbo().language.empty())
        if (auto saved = engine::ParseLanguage(DB::settingsDbo().language))
            terms.SetLanguage(*saved);
    ApplySound(DB::settingsDbo().soundOn);
}

std::optional<engine::Language> GameSettings::ReadSavedLanguage(
    const std::filesystem::path& folder) {
    engine::FileRead read = engine::ReadRegularFile(folder / engine::SaveStore::FileName);
    if (read.status != engine::FileRead::Ok) return std::nullopt;
    // With exceptions turned off, malformed text yields a discarded value, which the next line
    // treats as no saved language.
    engine::Json doc = engine::Json::parse(read.bytes, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    auto record = doc.find(Database::GameSettingsDbo::Key);
    if (record == doc.end() || !record->is_object()) return std::nullopt;
    auto language = record->find("language");
    if (language == record->end() || !language->is_string()) return std::nullopt;
    return engine::ParseLanguage(language->get<std::string>());
}

// The event goes last, so listeners that rebuild their texts already find the new language in use
// and in the record.
void GameSettings::SetLanguage(engine::Language language) {
    engine::Localization::Get().SetLanguage(language);
    DB::settingsDbo().language = std::string(engine::LanguageCode(language));
    DB::settingsDbo().Save();
    ZRKit::EventManager::Notify(ZRKit::GameEvent::SystemLanguageChanged);
}

engine::Language GameSettings::language() {
    return engine::Localization::Get().language();
}

void GameSettings::SetSoundOn(bool on) {
    DB::settingsDbo().soundOn = on;
    DB::settingsDbo().Save();
    ApplySound(on);
}

bool GameSettings::soundOn() {
    return DB::settingsDbo().soundOn;
}

}  // namespace Game::Logics::Global
