/*
 * Gathers one language's terms from a main file and an optional folder of further files into a
 * single map. Load finds the files and passes each document to Add, which checks keys, texts and
 * duplicates before a term is accepted. Every term keeps the file it came from, so a clash can
 * name the earlier one.
 */
#include "engine/i18n/TermTable.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include "engine/Assets.h"

namespace engine {
namespace {

bool PlaceholderChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Why `text` has a malformed placeholder, or empty.
std::string PlaceholderProblem(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '}') return "a \"}\" without its \"{\"";
        if (text[i] != '{') continue;
        std::size_t close = text.find('}', i + 1);
        if (close == std::string_view::npos) return "a \"{\" without its \"}\"";
        std::string_view name = text.substr(i + 1, close - i - 1);
        if (name.empty() || !std::all_of(name.begin(), name.end(), PlaceholderChar))
            return "a placeholder \"{" + std::string(name) + "}\" that is not a name";
        // Skipping past the closing brace means that any '}' the loop meets has no partner.
        // "{a{b}" fails too, because its name would be "a{b".
        i = close;
    }
    return {};
}

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

// Does not validate: an unclosed '{' just ends the scan. Repeated names collapse, so "{0} and {0}"
// gives one entry.
std::set<std::string> TermTable::Placeholders(std::string_view text) {
    std::set<std::string> names;
    for (std::size_t i = text.find('{'); i != std::string_view::npos; i = text.find('{', i + 1)) {
        std::size_t close = text.find('}', i + 1);
        if (close == std::string_view::npos) break;
        names.emplace(text.substr(i + 1, close - i - 1));
        i = close;
    }
    return names;
}

void TermTable::Add(const JsonIn& document) {
    if (!document.IsObject()) document.Fail("an object of term keys and texts");
    document.ForEachMember([&](const std::string& key, const JsonIn& value) {
        if (key.empty() || IsSpace(key.front()) || IsSpace(key.back()))
            value.Fail("a key without surrounding spaces");
        std::string text = value.AsString();
        if (std::string problem = PlaceholderProblem(text); !problem.empty())
            value.Fail("a text with well-formed placeholders, but it has " + problem);
        // try_emplace leaves an existing term untouched, so on a clash the iterator still shows
        // the file that supplied the key first.
        auto [it, added] = _terms.try_emplace(key, Term{text, document.file()});
        if (!added) value.Fail("a key not already read from " + it->second.file);
    });
}

TermTable TermTable::Load(Language language) {
    std::string code(LanguageCode(language));
    TermTable table;
    table.Add(Assets::Read("i18n/" + code));
    std::filesystem::path folder = Assets::Root() / "i18n" / code;
    std::error_code error;
    // The error_code overload returns false for a missing folder instead of throwing, which makes
    // the folder optional.
    if (!std::filesystem::is_directory(folder, error)) return table;
    std::vector<std::string> parts;
    // Looks at this folder only, not its subfolders. The extension is dropped because Assets::Read
    // is given names without it, as for the main file.
    for (auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            parts.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting fixes the reading order, so a duplicate key is
    // reported against the same file on every machine.
    std::sort(parts.begin(), parts.end());
    for (const std::string& part : parts)
        table.Add(Assets::Read("i18n/" + code + "/" + part));
    return table;
}

// The map's transparent comparison lets a string_view be looked up without building a string. Map
// entries do not move, so the pointer stays valid when more terms are added.
const TermTable::Term* TermTable::Find(std::string_view key) const {
    auto it = _terms.find(key);
    return it == _terms.end() ? nullptr : &it->second;
}

}  // namespace engine
