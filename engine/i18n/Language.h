// The languages of the term tables.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Language {
    Chinese,  // the default
    English,
};

// "zh" or "en": the table's file name and the --lang value.
std::string_view LanguageCode(Language language);
// A language from "zh", "cn", "chinese", "zh-CN", "en", "english", "en_US", ... (any case).
std::optional<Language> ParseLanguage(std::string_view text);

}  // namespace engine
