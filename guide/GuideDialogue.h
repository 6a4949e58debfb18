// The tutorial's text box beside the finger: a short explanation at the bottom of the screen,
// with an optional dim behind it. Its content is a term key of the section's script.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "kit/ZRBehavior.h"

namespace Game::Logics::Guide {

class GuideDialogue : public ZRKit::ZRBehavior {
  public:
    // Builds the dialogue, hidden, over the whole of `parent`.
    static GuideDialogue& Create(engine::GameObject& parent);

    void Show(const std::string& content, bool isShowBg);
    void Hide();
    std::string Shown() const;

  private:
    engine::Text* _textContent = nullptr;
    engine::GameObject* _imgBg = nullptr;
};

}  // namespace Game::Logics::Guide
