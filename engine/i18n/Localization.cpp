#include "engine/i18n/Localization.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

Localization::Localization(Engine&)
    : chinese_(TermTable::Load(Language::Chinese)), english_(TermTable::Load(Language::English)) {}

Localization::Localization(TermTable chinese, TermTable english)
    : chinese_(std::move(chinese)), english_(std::move(english)) {}

Localization& Localization::Get() {
    return Engine::Current().Service<Localization>();
}

const TermTable& Localization::table(Language language) const {
    return language == Language::English ? english_ : chinese_;
}

const std::string* Localization::Find(std::string_view key, Language language) const {
    const TermTable::Term* term = table(language).Find(key);
    return term ? &term->text : nullptr;
}

void Localization::SetLanguage(Language language) {
    if (language == language_) return;
    language_ = language;
    ++revision_;
}

std::string Localization::Text(std::string_view key) {
    const std::string* text = Find(key, language_);
    if (text && !text->empty()) return *text;
    std::string id = std::string(LanguageCode(language_)) + ":" + std::string(key);
    if (warned_.insert(id).second)
        log::Warning("i18n: no " + std::string(LanguageCode(language_)) + " text for \"" +
                     std::string(key) + "\"");
    return std::string(key);
}

std::string Localization::Format(
    std::string_view key,
    std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    return FillPlaceholders(Text(key), values);
}

std::string FillPlaceholders(
    std::string_view text,
    std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::size_t close = text[i] == '{' ? text.find('}', i + 1) : std::string_view::npos;
        if (close == std::string_view::npos) {
            out.push_back(text[i]);
            continue;
        }
        std::string_view name = text.substr(i + 1, close - i - 1);
        const std::pair<std::string_view, std::string_view>* match = nullptr;
        for (auto& v : values)
            if (v.first == name) match = &v;
        if (!match) {
            out.push_back(text[i]);
            continue;
        }
        out.append(match->second);
        i = close;
    }
    return out;
}

std::vector<std::string> Localization::Check() const {
    std::vector<std::string> problems;
    auto compare = [&](const TermTable& a, const TermTable& b, Language bLang) {
        std::string bFile = "assets/i18n/" + std::string(LanguageCode(bLang)) + ".json";
        for (auto& [key, term] : a.terms()) {
            const TermTable::Term* other = b.Find(key);
            if (!other) {
                problems.push_back(bFile + ": no text for \"" + key + "\" (present in " +
                                   term.file + ")");
                continue;
            }
            if (&a == &chinese_ &&
                TermTable::Placeholders(term.text) != TermTable::Placeholders(other->text))
                problems.push_back(other->file + ": /" + key + ": the placeholders differ from " +
                                   term.file);
        }
    };
    compare(chinese_, english_, Language::English);
    compare(english_, chinese_, Language::Chinese);
    for (const TermTable* t : {&chinese_, &english_})
        for (auto& [key, term] : t->terms())
            if (term.text.empty()) problems.push_back(term.file + ": /" + key + ": empty text");
    return problems;
}

}  // namespace engine
