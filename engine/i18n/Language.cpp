/*
 * Maps languages to their short codes and parses user-written names back, ignoring case and any
 * region suffix.
 */
#include "engine/i18n/Language.h"

#include <cctype>
#include <string>

namespace engine {

std::string_view LanguageCode(Language language) {
    return language == Language::English ? "en" : "zh";
}

// Only the part before the first '-' or '_' counts: "en_US" is cut to "en", and empty text gives
// nullopt.
std::optional<Language> ParseLanguage(std::string_view text) {
    std::string lower;
    for (char c : text) {
        if (c == '-' || c == '_') break;  // region: "zh-CN", "en_US"
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    if (lower == "zh" || lower == "cn" || lower == "chinese") return Language::Chinese;
    if (lower == "en" || lower == "english") return Language::English;
    return std::nullopt;
}

}  // namespace engine
