/*
 * Looks up display texts by key in a Chinese and an English table, both held from construction, so
 * switching language loads nothing. Format chooses a key, gets its text through Text and fills in
 * the named values; a missing text comes out as the key itself. SetLanguage changes the table in
 * use, raises a revision counter and then calls the listeners. Texts are handed out as copies, so
 * those already shown keep the old language until asked for again. Check compares the two tables
 * and returns what it finds as messages.
 */
#include "engine/i18n/Localization.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

Localization::Localization(Engine&)
    : _chinese(TermTable::Load(Language::Chinese)), _english(TermTable::Load(Language::English)) {}

Localization::Localization(TermTable chinese, TermTable english)
    : _chinese(std::move(chinese)), _english(std::move(english)) {}

Localization& Localization::Get() {
    return Engine::Current().Service<Localization>();
}

const TermTable& Localization::table(Language language) const {
    return language == Language::English ? _english : _chinese;
}

const std::string* Localization::Find(std::string_view key, Language language) const {
    const TermTable::Term* term = table(language).Find(key);
    // The pointer leads into the table and is good only while that term exists. An empty text is
    // found as well; Text is what treats it as missing.
    return term ? &term->text : nullptr;
}

void Localization::SetLanguage(Language language) {
    if (language == _language) return;
    _language = language;
    // Raised before the listeners run, so they see both the new language and the new revision.
    ++_revision;
    // By id, not by position: a listener may add or remove listeners.
    for (int next = 0;;) {
        // The search finds the first id above the one called last. With listeners 1, 2 and 3,
        // where 2 removes itself, it goes on to 3. One added during the pass has a higher id and
        // is called in the same pass.
        auto it = std::upper_bound(_switchListeners.begin(), _switchListeners.end(), next,
                                   [](int id, const auto& entry) { return id < entry.first; });
        if (it == _switchListeners.end()) break;
        next = it->first;
        // Called through a copy, because a listener that removes itself would destroy the function
        // being run.
        auto listener = it->second;
        listener();
    }
}

int Localization::AddSwitchListener(std::function<void()> listener) {
    const int id = _nextListener++;
    // Rising ids added at the end keep the list sorted, as both binary searches require.
    _switchListeners.emplace_back(id, std::move(listener));
    return id;
}

void Localization::RemoveSwitchListener(int id) {
    auto it = std::lower_bound(_switchListeners.begin(), _switchListeners.end(), id,
                               [](const auto& entry, int key) { return entry.first < key; });
    // The search may stop at the next higher id, so the match is checked; an unknown id removes
    // nothing.
    if (it != _switchListeners.end() && it->first == id) _switchListeners.erase(it);
}

std::string Localization::Text(std::string_view key) {
    const std::string* text = Find(key, _language);
    if (text && !text->empty()) return *text;
    // The language is part of the entry, so a key missing in both languages is logged once for
    // each.
    std::string id = std::string(LanguageCode(_language)) + ":" + std::string(key);
    if (_warned.insert(id).second)
        log::Warning("i18n: no " + std::string(LanguageCode(_language)) + " text for \"" +
                     std::string(key) + "\"");
    return std::string(key);
}

std::string Localization::CountedKey(std::string_view key, std::string_view count) const {
    std::string singular = std::string(key) + std::string(SingularSuffix);
    // The count is compared as text: "1" selects the singular, "1.0" or "01" do not. A language
    // without a singular term uses the plain key.
    if (count == "1" && Find(singular, _language)) return singular;
    return std::string(key);
}

std::string Localization::Format(
    std::string_view key,
    std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    return Format(key, std::span(values.begin(), values.size()));
}

std::string Localization::Format(
    std::string_view key, std::span<const std::pair<std::string_view, std::string_view>> values) {
    // The value named count also selects the key, and stays in the list so that its placeholder is
    // filled too.
    for (const auto& [name, value] : values)
        if (name == "count") return FillPlaceholders(Text(CountedKey(key, value)), values);
    return FillPlaceholders(Text(key), values);
}

std::string FillPlaceholders(
    std::string_view text,
    std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    return FillPlaceholders(text, std::span(values.begin(), values.size()));
}

std::string FillPlaceholders(
    std::string_view text, std::span<const std::pair<std::string_view, std::string_view>> values) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A brace with no closing partner is copied as plain text.
        std::size_t close = text[i] == '{' ? text.find('}', i + 1) : std::string_view::npos;
        if (close == std::string_view::npos) {
            out.push_back(text[i]);
            continue;
        }
        std::string_view name = text.substr(i + 1, close - i - 1);
        const std::pair<std::string_view, std::string_view>* match = nullptr;
        // The loop does not stop at a match, so the last value wins when a name is given twice.
        for (auto& v : values)
            if (v.first == name) match = &v;
        if (!match) {
            // Only the brace is copied and the scan goes on behind it, so an inner placeholder is
            // still found: "{x{n}}" with n = 5 gives "{x5}".
            out.push_back(text[i]);
            continue;
        }
        out.append(match->second);
        // Moves to the closing brace, which the loop then steps over. Inserted values are not
        // scanned, so braces inside them stay as they are.
        i = close;
    }
    return out;
}

std::vector<std::string> Localization::Check() const {
    std::vector<std::string> problems;
    auto compare = [&](const TermTable& a, const TermTable& b, Language bLang) {
        // Built from the language code, since a missing term has no file of its own to name.
        std::string bFile = "assets/i18n/" + std::string(LanguageCode(bLang)) + ".json";
        for (auto& [key, term] : a.terms()) {
            const TermTable::Term* other = b.Find(key);
            // A singular form is the one language's own, beside a term both have.
            bool singular = key.ends_with(SingularSuffix) &&
                            b.Find(std::string_view(key).substr(
                                0, key.size() - SingularSuffix.size())) != nullptr;
            if (!other && singular) continue;
            if (!other) {
                problems.push_back(bFile + ": no text for \"" + key + "\" (present in " +
                                   term.file + ")");
                continue;
            }
            // A term in both tables is met in both passes; comparing placeholders in the first
            // alone reports a difference once.
            if (&a == &_chinese &&
                TermTable::Placeholders(term.text) != TermTable::Placeholders(other->text))
                problems.push_back(other->file + ": /" + key + ": the placeholders differ from " +
                                   term.file);
        }
    };
    compare(_chinese, _english, Language::English);
    compare(_english, _chinese, Language::Chinese);
    // An empty text counts as present in the passes above, so it is looked for separately.
    for (const TermTable* t : {&_chinese, &_english})
        for (auto& [key, term] : t->terms())
            if (term.text.empty()) problems.push_back(term.file + ": /" + key + ": empty text");
    return problems;
}

}  // namespace engine
