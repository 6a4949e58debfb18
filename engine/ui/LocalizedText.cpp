/*
 * Keeps a Text showing a term in the current language. Attach fills the component's key and parts,
 * and Apply composes them and writes the result into the Text on the same object. While enabled,
 * the component holds a switch listener that calls Apply again. While disabled it hears nothing,
 * so OnEnable compares the revision it last applied with the current one. An empty key means that
 * the Text belongs to someone else and is left alone.
 */
#include "engine/ui/LocalizedText.h"

#include <string_view>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/i18n/Localization.h"

namespace engine {

LocalizedText& LocalizedText::Attach(Text& text, std::string key, std::vector<TermArg> values,
                                     std::vector<TermArg> after) {
    GameObject& object = text.gameObject();
    auto* localized = object.GetComponent<LocalizedText>();
    if (!localized) localized = &object.AddComponent<LocalizedText>();
    localized->key = std::move(key);
    localized->values = std::move(values);
    localized->after = std::move(after);
    // A reused component may still hold a prefix from an earlier AttachAfter.
    localized->before.clear();
    localized->Apply();
    return *localized;
}

LocalizedText& LocalizedText::AttachAfter(Text& text, std::string before, std::string key) {
    // Attach clears `before` and writes the text without it, so the prefix is set afterwards and
    // applied a second time.
    LocalizedText& localized = Attach(text, std::move(key));
    localized.before = std::move(before);
    localized.Apply();
    return localized;
}

void LocalizedText::ShowPlain(Text& text, std::string shown) {
    if (auto* localized = text.gameObject().GetComponent<LocalizedText>()) {
        // The component stays and may go on listening; the empty key is what makes Apply leave the
        // Text alone.
        localized->key.clear();
        localized->values.clear();
        localized->after.clear();
        localized->before.clear();
    }
    text.text = std::move(shown);
}

std::string LocalizedText::Compose() const {
    auto& terms = Localization::Get();
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const TermArg& v : values)
        texts.push_back(v.term ? terms.Text(v.value) : v.value);
    // These are views into `values` and `texts`, so `texts` is filled completely first and must
    // outlive the Format call.
    std::vector<std::pair<std::string_view, std::string_view>> filled;
    filled.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        filled.emplace_back(values[i].name, texts[i]);
    std::string shown = before + terms.Format(key, filled);
    for (const TermArg& part : after)
        shown += part.term ? terms.Text(part.value) : part.value;
    return shown;
}

void LocalizedText::Apply() {
    // Recorded before the early return, so a plain text also counts as up to date when it is
    // enabled again.
    _shownRevision = Localization::Get().revision();
    auto* text = gameObject().GetComponent<Text>();
    if (!text || key.empty()) return;
    text->text = Compose();
}

LocalizedText::~LocalizedText() {
    // Destroyed without being disabled first (a test's object going away on its own).
    if (_listener && Engine::HasCurrent())
        if (auto* terms = Engine::Current().FindService<Localization>())
            terms->RemoveSwitchListener(_listener);
}

void LocalizedText::OnEnable() {
    auto& terms = Localization::Get();
    if (_shownRevision != terms.revision()) Apply();
    if (!_listener) _listener = terms.AddSwitchListener([this] { Apply(); });
}

void LocalizedText::OnDisable() {
    if (_listener) Localization::Get().RemoveSwitchListener(_listener);
    // Zero means not registered: the next OnEnable adds a listener again and the destructor has
    // nothing to remove.
    _listener = 0;
}

}  // namespace engine
