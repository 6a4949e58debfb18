/*
 * Builds the tutorial's speech box hidden, then shows, hides and animates that one box. A tap
 * anywhere on it goes through OnNext and leaves as an event, so the box needs no link to whoever
 * waits for the tap. Create stores the text, the arrow and the arrow's resting height, which Show,
 * Shown and Update rely on.
 */
#include "guide/GuideCharacterDialogue.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiBuild.h"
#include "guide/GuideContext.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::Guide {

GuideCharacterDialogue& GuideCharacterDialogue::Create(engine::GameObject& parent) {
    const auto& p = ZRKit::UI::Theme::Get().palette;
    engine::GameObject& root = engine::ui::Stretched(parent, "GuideCharacterDialogue");
    root.SetActive(false);
    auto& dialogue = root.AddComponent<GuideCharacterDialogue>();
    engine::Image& box = engine::ui::Panel(root, "Box", {660, 240}, {0, -400}, p.panel, 32);
    // Pudding, the house cat who explains: a face of her own, unlike any cat of the manual.
    engine::ui::Emoji(box.gameObject(), "Character", NarratorLook, 120, {-240, 20});
    dialogue._textContent = &engine::ui::Label(box.gameObject(), "TextContent", "", 32, p.textDark,
                                               {440, 190}, {70, 10});
    // Text and arrow let the tap pass, so it reaches the button on the box behind them.
    dialogue._textContent->raycastTarget = false;
    dialogue._textContent->minFontSize = 32 * 0.6f;  // a longer line is drawn smaller, never cut
    engine::Image& arrow = engine::ui::Emoji(box.gameObject(), "ImgArrow", "🔽", 40, {280, -80});
    arrow.raycastTarget = false;
    dialogue._imgArrow = &arrow.gameObject();
    // Update offsets from this stored height, not from the current one, so the bobbing cannot
    // drift.
    dialogue._arrowY = arrow.gameObject().transform.localPosition.y;
    auto& next = box.gameObject().AddComponent<engine::Button>();
    next.onClick.AddListener([d = engine::Ref<GuideCharacterDialogue>(dialogue)] {
        if (auto* self = d.Get()) self->OnNext();
    });
    return dialogue;
}

void GuideCharacterDialogue::Show(const std::string& content) {
    gameObject().SetAsLastSibling();
    // The term follows a language switched while it shows.
    engine::LocalizedText::Attach(*_textContent, content);
    gameObject().SetActive(true);
}

void GuideCharacterDialogue::Hide() {
    gameObject().SetActive(false);
}

void GuideCharacterDialogue::OnNext() {
    GuideContext::Emit(GuideContext::CharacterDialogueNext);
}

std::string GuideCharacterDialogue::Shown() const {
    // Empty as well when a parent is inactive, since the text is then not on screen.
    return gameObject().activeInHierarchy() ? _textContent->text : "";
}

void GuideCharacterDialogue::Update() {
    // Down by 10 and back, 0.5 s each way.
    double phase = std::fmod(engine::Time::time(), 1.0);
    // Phase 0.25 gives 5 down, 0.5 gives the full 10, and 0.75 gives 5 again.
    float down = static_cast<float>(phase < 0.5 ? phase * 20 : (1.0 - phase) * 20);
    _imgArrow->transform.localPosition.y = _arrowY - down;
}

}  // namespace Game::Logics::Guide
