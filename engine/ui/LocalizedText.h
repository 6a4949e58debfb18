// A text that shows a term: it writes the term's text of the current language into the Text on
// its object when it starts and again whenever the language has been switched, so a static
// caption follows a live language switch without its owner doing anything.
//
//   engine::Text& label = ui::Label(panel, "Title", "", 40, color, {400, 60});
//   engine::LocalizedText::Attach(label, "signin.title");
//   engine::LocalizedText::Attach(badge, "level.badge", {{"level", "3"}});
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Text.h"

namespace engine {

class LocalizedText : public Component {
  public:
    std::string key;
    // "{name}" placeholders of the term and their values.
    std::vector<std::pair<std::string, std::string>> values;

    // Adds (or reuses) the component on the text's object, sets the key and shows the text now.
    static LocalizedText& Attach(Text& text, std::string key,
                                 std::vector<std::pair<std::string, std::string>> values = {});

    // Writes the term's text into the Text now.
    void Apply();

    void Start() override { Apply(); }
    void Update() override;

  private:
    int _shownRevision = -1;
};

}  // namespace engine
