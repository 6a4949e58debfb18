/*
 * Reads a checked list of terms from JSON, finds terms by key and can switch the engine's text
 * language. Reading just stores the asset's language; the engine changes when SetCurrentLang is
 * called.
 */
#include "global/LocalizationTool.h"

#include <cctype>
#include <set>

#include "engine/i18n/Localization.h"
#include "kit/Log.h"

namespace Game::Logics::Global {

std::string_view LangTypeName(LangType lang) {
    return lang == LangType::English ? "English" : "Chinese";
}

void LocalizationTool::SetCurrentLang(LangType lang) {
    // Stored before the name is parsed, so currentLang() changes even when the engine rejects the
    // language and an error is logged.
    _currentLang = lang;
    std::string name(LangTypeName(lang));
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (auto language = engine::ParseLanguage(name))
        engine::Localization::Get().SetLanguage(*language);
    else
        ZRKit::Log::Error("LocalizationTool: no term table for the language \"" + name + "\"");
}

const LocalizationTerm* LocalizationTool::FindTerm(std::string_view key) const {
    // A linear search where the first match wins. The pointer refers into `terms`, so adding or
    // removing terms can invalidate it.
    for (const auto& term : terms)
        if (term.key == key) return &term;
    return nullptr;
}

LocalizationTool LocalizationTool::Read(const engine::JsonIn& in) {
    if (!in.IsObject()) in.Fail("an object with \"terms\" and \"_currentLang\"");
    LocalizationTool tool;
    // The names must stay in the order of LangType's values, because the result is cast straight
    // to it.
    if (auto lang = in.Optional("_currentLang"))
        tool._currentLang = static_cast<LangType>(lang->AsEnum({"Chinese", "English"}));
    if (auto list = in.Optional("terms")) {
        std::set<std::string, std::less<>> seen;
        list->ForEach([&](const engine::JsonIn& item) {
            LocalizationTerm term;
            engine::JsonIn key = item["key"];
            term.key = key.AsString();
            if (term.key.empty()) key.Fail("a non-empty key");
            // insert reports false for a key already seen, and failing on `key` makes the error
            // point at the repeated entry.
            if (!seen.insert(term.key).second) key.Fail("a key not used by an earlier term");
            if (auto type = item.Optional("type")) term.type = type->AsString();
            if (auto text = item.Optional("chinese")) term.chinese = text->AsString();
            if (auto text = item.Optional("english")) term.english = text->AsString();
            tool.terms.push_back(std::move(term));
        });
    }
    return tool;
}

}  // namespace Game::Logics::Global
