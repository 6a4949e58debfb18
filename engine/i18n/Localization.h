// The engine service for player-facing texts: the Chinese and English term tables and the
// current language (Chinese unless the app sets another from --lang). A lookup of a key without
// a text gives the key itself and logs one warning per key.
//
//   auto& terms = Localization::Get();
//   terms.SetLanguage(Language::English);
//   std::string name = terms.Text("item.flower.1.name");
//   std::string line = terms.Format("tip.likability", {{"count", "3"}});
#pragma once

#include <functional>
#include <initializer_list>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/i18n/Language.h"
#include "engine/i18n/TermTable.h"

namespace engine {

class Engine;

class Localization {
  public:
    // Reads both tables from the asset folder; a broken table throws ContentError.
    explicit Localization(Engine& engine);
    // Uses the tables given (tests, tools).
    Localization(TermTable chinese, TermTable english);

    // The current engine's texts.
    static Localization& Get();

    // Switches the texts: every listener is told at once (every LocalizedText shown re-reads
    // its term; a hidden one does when it is shown again).
    void SetLanguage(Language language);
    // Calls `listener` after every switch of language, in the order added, until removed by
    // the returned id.
    int AddSwitchListener(std::function<void()> listener);
    void RemoveSwitchListener(int id);
    Language language() const { return _language; }
    // Counts the switches of language (starts at 0), so a shown text knows it is stale.
    int revision() const { return _revision; }
    // The language chosen for this run from outside (the command line): the saved choice of
    // the player does not replace it at start-up.
    void PinLanguage(Language language) {
        SetLanguage(language);
        _pinned = true;
    }
    bool pinned() const { return _pinned; }

    // The text of `key` in the current language; the key itself (and one warning per key and
    // language) when there is none or it is empty.
    std::string Text(std::string_view key);
    // Text(key) with each "{name}" replaced by its value; unknown names stay as written. When
    // the value of "{count}" is 1 and the language has a singular form of the term under
    // "<key>.one" ("1 cell" beside "{count} cells"), that form is used.
    std::string Format(std::string_view key,
                       std::initializer_list<std::pair<std::string_view, std::string_view>> values);
    std::string Format(std::string_view key,
                       std::span<const std::pair<std::string_view, std::string_view>> values);
    // The key whose text Format uses for `key` at this count: "<key>.one" for a count of 1
    // when the current language has it, else `key`.
    std::string CountedKey(std::string_view key, std::string_view count) const;
    // The text of `key` in `language`, or null (no warning).
    const std::string* Find(std::string_view key, Language language) const;
    bool Has(std::string_view key) const { return Find(key, _language) != nullptr; }

    const TermTable& table(Language language) const;

    // Differences between the tables that a translator should fix, one message each naming the
    // file and key: a key in one language only, an empty text, placeholders that differ.
    std::vector<std::string> Check() const;

  private:
    TermTable _chinese, _english;
    Language _language = Language::Chinese;
    int _revision = 0;
    bool _pinned = false;
    std::vector<std::pair<int, std::function<void()>>> _switchListeners;  // by id
    int _nextListener = 1;
    std::set<std::string, std::less<>> _warned;
};

// Replaces each "{name}" of `text` by its value.
std::string FillPlaceholders(
    std::string_view text,
    std::initializer_list<std::pair<std::string_view, std::string_view>> values);
std::string FillPlaceholders(std::string_view text,
                             std::span<const std::pair<std::string_view, std::string_view>> values);

// The suffix of a singular form: "board.damaged.cells.one" is the singular of
// "board.damaged.cells". A language without plurals (Chinese) has none.
inline constexpr std::string_view SingularSuffix = ".one";

}  // namespace engine
