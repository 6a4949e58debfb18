// The tutorial's text box beside the finger: a short explanation in the upper part of the
// screen, or in the lower part when what the finger shows is up there, never over what the
// finger shows or the popup it is in, with an optional dim behind it. Its content is a term
// key of the section's script.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/render/Rect.h"
#include "engine/ui/Text.h"
#include "kit/ZRBehavior.h"

namespace Game::Logics::Guide {

class GuideDialogue : public ZRKit::ZRBehavior {
  public:
    // Builds the dialogue, hidden, over the whole of `parent`.
    static GuideDialogue& Create(engine::GameObject& parent);

    // Canvas y (points, down) of the box's centre above and below.
    static constexpr float UpperY = 380, LowerY = 960;  // clear of the item status bar
    static constexpr float CanvasHeight = 1280;

    // Shows the box away from `target` (in the upper part when there is none): in the half of
    // the screen away from it, or the other half, wherever the box covers neither the target
    // nor the popup window it belongs to; else in the wider band left above or below those.
    void Show(const std::string& content, bool isShowBg, engine::GameObject* target = nullptr);
    void Hide();
    std::string Shown() const;
    // Shown in the lower part of the screen (where the game's short tips appear).
    bool ShownLow() const { return gameObject().activeInHierarchy() && _low; }

    // What the box must leave uncovered for `target`: its popup window, else itself.
    static engine::RectF AvoidedRect(engine::GameObject& target);

  private:
    float BoxYAwayFrom(engine::GameObject& target) const;

    engine::Text* _textContent = nullptr;
    engine::GameObject* _imgBg = nullptr;
    engine::GameObject* _box = nullptr;
    bool _low = false;
};

}  // namespace Game::Logics::Guide
