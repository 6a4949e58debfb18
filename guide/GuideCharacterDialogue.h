// The tutorial's character who speaks: a cat in a speech box with a "next" arrow that bobs;
// tapping the box tells the section to go on ("Guide_CharacterDialogueNext").
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "kit/ZRBehavior.h"

namespace Game::Logics::Guide {

class GuideCharacterDialogue : public ZRKit::ZRBehavior {
  public:
    // The narrator's picture beside her words.
    static constexpr const char* NarratorLook = "😸";

    static GuideCharacterDialogue& Create(engine::GameObject& parent);

    void Show(const std::string& content);
    void Hide();
    void OnNext();
    std::string Shown() const;

    void Update() override;

  private:
    engine::Text* _textContent = nullptr;
    engine::GameObject* _imgArrow = nullptr;
    float _arrowY = 0;
};

}  // namespace Game::Logics::Guide
