// One language's texts by key, read from assets/i18n/<code>.json (an object of key -> text)
// and from every assets/i18n/<code>/*.json beside it, so each part of the game can keep its own
// file. Reading validates: every error names the file and the key.
//
// Texts may hold named placeholders, "{count}" or "{0}", filled by Localization::Format.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/Json.h"
#include "engine/i18n/Language.h"

namespace engine {

class TermTable {
  public:
    struct Term {
        std::string text;
        std::string file;  // where it was read ("assets/i18n/zh.json")
    };

    TermTable() = default;

    // Reads the table of `language` from the asset folder. Throws ContentError.
    static TermTable Load(Language language);
    // Adds the terms of one document. Throws ContentError for a value that is not a string, a
    // key that is empty or has surrounding spaces, a malformed placeholder, or a key already
    // read from another file.
    void Add(const JsonIn& document);

    // The text of `key`, or null.
    const Term* Find(std::string_view key) const;
    std::size_t size() const { return _terms.size(); }
    const std::map<std::string, Term, std::less<>>& terms() const { return _terms; }

    // The placeholder names in `text` ("{count}" gives "count").
    static std::set<std::string> Placeholders(std::string_view text);

  private:
    std::map<std::string, Term, std::less<>> _terms;
};

}  // namespace engine
