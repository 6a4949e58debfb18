/*
 * Reuses one box for all texts: Create builds it hidden, Show fills in the term, picks its place
 * and brings it to the front, and Hide only switches the root off. The place chosen last stays in
 * _low for ShownLow.
 */
#include "guide/GuideDialogue.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiSystem.h"
#include "guide/GuidePlacement.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::Guide {

GuideDialogue& GuideDialogue::Create(engine::GameObject& parent) {
    const auto& p = ZRKit::UI::Theme::Get().palette;
    engine::GameObject& root = engine::ui::Stretched(parent, "GuideDialogue");
    root.SetActive(false);
    auto& dialogue = root.AddComponent<GuideDialogue>();
    engine::Image& bg = engine::ui::Panel(root, "ImgBg", {720, 1280}, {}, p.overlay);
    // Neither the dim nor the box takes taps, so the player can still reach what lies under them.
    bg.raycastTarget = false;
    dialogue._imgBg = &bg.gameObject();
    engine::Image& box = engine::ui::Panel(root, "Box", {640, 170}, {}, p.panel, 28);
    box.raycastTarget = false;
    dialogue._box = &box.gameObject();
    dialogue._textContent =
        &engine::ui::Label(box.gameObject(), "TextContent", "", 34, p.textDark, {580, 150});
    dialogue._textContent->raycastTarget = false;
    return dialogue;
}

void GuideDialogue::Show(const std::string& content, bool isShowBg, engine::GameObject* target) {
    gameObject().SetAsLastSibling();
    // The term follows a language switched while it shows.
    engine::LocalizedText::Attach(*_textContent, content);
    gameObject().SetActive(true);
    _imgBg->SetActive(isShowBg);
    float y = UpperY;
    if (target) {
        auto& ui = engine::Engine::Current().Service<engine::UiSystem>();
        // 640 is half of the 1280 canvas height. A target centred at y 300 sends the box down to
        // 960; one centred at 640 or below leaves it at 380.
        if (ui.CanvasRectOf(*target).center().y < 640) y = LowerY;
    }
    _low = y == LowerY;
    GuidePlacement::PlaceAt(*_box, {360, y});
}

void GuideDialogue::Hide() {
    gameObject().SetActive(false);
}

std::string GuideDialogue::Shown() const {
    return gameObject().activeInHierarchy() ? _textContent->text : "";
}

}  // namespace Game::Logics::Guide
