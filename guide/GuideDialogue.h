// The tutorial's text box beside the finger: a short explanation in the upper part of the
// screen, or in the lower part when what the finger shows is up there, with an optional dim
// behind it. Its content is a term key of the section's script.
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

    // Canvas y (points, down) of the box's centre above and below.
    static constexpr float UpperY = 380, LowerY = 960;  // clear of the item status bar

    // Shows the box away from `target` (in the upper part when there is none).
    void Show(const std::string& content, bool isShowBg, engine::GameObject* target = nullptr);
    void Hide();
    std::string Shown() const;
    // Shown in the lower part of the screen (where the game's short tips appear).
    bool ShownLow() const { return gameObject().activeInHierarchy() && _low; }

  private:
    engine::Text* _textContent = nullptr;
    engine::GameObject* _imgBg = nullptr;
    engine::GameObject* _box = nullptr;
    bool _low = false;
};

}  // namespace Game::Logics::Guide
