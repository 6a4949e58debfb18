// A text that shows a term: it writes the term's text of the current language into the Text on
// its object when it starts and again whenever the language is switched (at once while it is
// shown, else when it is shown again; it has no Update to run every frame), so a caption
// follows a live language switch without its owner doing anything. Every player-facing text
// that comes from the term tables is shown this way; a screen that changes what a text says
// attaches again with the new key or values.
//
//   engine::Text& label = ui::Label(panel, "Title", "", 40, color, {400, 60});
//   engine::LocalizedText::Attach(label, "signin.title");
//   engine::LocalizedText::Attach(badge, "level.badge", {{"level", "3"}});
//   engine::LocalizedText::Attach(name, itemKey, {}, {engine::TermValue("", "bar.locked")});
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Text.h"

namespace engine {

// The value of one "{name}" placeholder: a text as written, or a term of its own (an item's
// name inside a caption) read in the current language too.
struct TermArg {
    std::string name;
    std::string value;
    bool term = false;
};

// A placeholder filled with the text of the term `key`.
inline TermArg TermValue(std::string name, std::string key) {
    return {std::move(name), std::move(key), true};
}

class LocalizedText : public Component {
  public:
    std::string key;
    std::vector<TermArg> values;
    // Written before the term's text as it is (an icon); empty: nothing.
    std::string before;
    // Written after the term's text, in order: a text as written (a count, an emoji) or a term
    // (a suffix such as " (locked)"); the names are not used.
    std::vector<TermArg> after;

    ~LocalizedText() override;

    // Adds (or reuses) the component on the text's object, sets the key and shows the text now.
    static LocalizedText& Attach(Text& text, std::string key, std::vector<TermArg> values = {},
                                 std::vector<TermArg> after = {});
    // Attach with `before` written before the term's text ("ⓘ " before "Gifts").
    static LocalizedText& AttachAfter(Text& text, std::string before, std::string key);
    // Shows `shown` as it is (a number, nothing) in a text that may have shown a term before:
    // its term is dropped, so a language switch leaves it alone.
    static void ShowPlain(Text& text, std::string shown);

    // The text of the term now, with its values.
    std::string Compose() const;
    // Writes the term's text into the Text now.
    void Apply();

    void Start() override { Apply(); }
    // A text shown again after the language was switched while it was hidden is current from
    // its first frame; while shown it hears the switches.
    void OnEnable() override;
    void OnDisable() override;

  private:
    int _shownRevision = -1;
    int _listener = 0;  // its id with Localization while shown
};

}  // namespace engine
