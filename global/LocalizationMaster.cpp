/*
 * Turns a text key into the text to show: the key is cleaned, looked up in the current language
 * and the translation cut after its last slash.
 */
#include "global/LocalizationMaster.h"

#include "engine/i18n/Localization.h"
#include "kit/util/StringEx.h"

namespace Game::Logics::Global {

const LocalizationMaster::Tip LocalizationMaster::tip{};

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::string LocalizationMaster::ValidTermName(std::string_view key) {
    std::string name;
    name.reserve(key.size());
    for (char c : key) {
        const auto byte = static_cast<unsigned char>(c);
        // Comparing as unsigned lets the bytes of multi-byte UTF-8 characters, 0x80 and above,
        // through. Tabs and line breaks are dropped here even inside the key, while inner spaces
        // stay.
        if (byte < 0x20 || byte == 0x7f) continue;
        name.push_back(c);
    }
    std::size_t first = 0, last = name.size();
    while (first < last && IsSpace(name[first]))
        ++first;
    while (last > first && IsSpace(name[last - 1]))
        --last;
    return name.substr(first, last - first);
}

std::string LocalizationMaster::GetLocalization(std::string_view key) {
    auto& terms = engine::Localization::Get();
    const std::string name = ValidTermName(key);
    const std::string* text = terms.Find(name, terms.language());
    if (!text || text->empty()) {
        terms.Text(name);  // logs the missing text, once per key
        // Returns the key as it was given, not the cleaned name.
        return std::string(key);
    }
    // "Plants/Rose" gives "Rose"; a translation ending in a slash gives an empty text.
    const std::size_t slash = text->rfind('/');
    return slash == std::string::npos ? *text : text->substr(slash + 1);
}

void LocalizationMaster::Install(engine::Engine& engine) {
    ZRKit::StringEx::SetLocalizer(engine,
                                  [](std::string_view text) { return GetLocalization(text); });
}

}  // namespace Game::Logics::Global
