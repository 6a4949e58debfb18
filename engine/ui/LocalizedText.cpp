/*
 * Copies a localized term into the Text on the same object. Attach sets it up and applies at once;
 * Update compares revisions and applies again after a change.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/GameObject.h"
#include "engine/i18n/Localization.h"

namespace engine {

LocalizedText& LocalizedText::Attach(Text& text, std::string key,
                                     std::vector<std::pair<std::string, std::string>> values) {
    GameObject& object = text.gameObject();
    auto* localized = object.GetComponent<LocalizedText>();
    if (!localized) localized = &object.AddComponent<LocalizedText>();
    localized->key = std::move(key);
    localized->values = std::move(values);
    localized->Apply();
    return *localized;
}

void LocalizedText::Apply() {
    auto& terms = Localization::Get();
    // Recorded before the early return, so an empty key or a missing Text is not retried every
    // frame.
    _shownRevision = terms.revision();
    auto* text = gameObject().GetComponent<Text>();
    if (!text || key.empty()) return;
    std::string shown = terms.Text(key);
    // Values go in one after another, each into the previous result.
    for (const auto& [name, value] : values)
        shown = FillPlaceholders(shown, {{name, value}});
    text->text = std::move(shown);
}

void LocalizedText::Update() {
    if (_shownRevision != Localization::Get().revision()) Apply();
}

}  // namespace engine
