#include "guide/GuideDialogue.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiSystem.h"
#include "guide/GuidePlacement.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIPopupAnim.h"

namespace Game::Logics::Guide {

GuideDialogue& GuideDialogue::Create(engine::GameObject& parent) {
    const auto& p = ZRKit::UI::Theme::Get().palette;
    engine::GameObject& root = engine::ui::Stretched(parent, "GuideDialogue");
    root.SetActive(false);
    auto& dialogue = root.AddComponent<GuideDialogue>();
    engine::Image& bg = engine::ui::Panel(root, "ImgBg", {720, 1280}, {}, p.overlay);
    bg.raycastTarget = false;
    dialogue._imgBg = &bg.gameObject();
    engine::Image& box = engine::ui::Panel(root, "Box", {640, 170}, {}, p.panel, 28);
    box.raycastTarget = false;
    dialogue._box = &box.gameObject();
    dialogue._textContent =
        &engine::ui::Label(box.gameObject(), "TextContent", "", 34, p.textDark, {580, 150});
    dialogue._textContent->raycastTarget = false;
    dialogue._textContent->minFontSize = 34 * 0.6f;  // a longer line is drawn smaller, never cut
    return dialogue;
}

void GuideDialogue::Show(const std::string& content, bool isShowBg, engine::GameObject* target) {
    gameObject().SetAsLastSibling();
    // The term follows a language switched while it shows.
    engine::LocalizedText::Attach(*_textContent, content);
    gameObject().SetActive(true);
    _imgBg->SetActive(isShowBg);
    const float y = target ? BoxYAwayFrom(*target) : UpperY;
    _low = y > CanvasHeight / 2;
    GuidePlacement::PlaceAt(*_box, {360, y});
}

engine::RectF GuideDialogue::AvoidedRect(engine::GameObject& target) {
    auto& ui = engine::Engine::Current().Service<engine::UiSystem>();
    // A target inside a popup is read with the whole window (a claim button with the days it
    // claims, a hand-in button with the quest it hands in).
    for (engine::GameObject* o = &target; o; o = o->parent()) {
        if (!o->GetComponent<ZRKit::UI::UIPopupAnim>()) continue;
        engine::RectF window = ui.CanvasRectOf(*o);
        // Still scaling in: the window's size once it is open.
        const engine::Vec3 scale = o->transform.localScale;
        if (scale.x > 0 && scale.x < 1 && scale.y > 0 && scale.y < 1) {
            const engine::Vec2 c = window.center();
            window.w /= scale.x;
            window.h /= scale.y;
            window.x = c.x - window.w / 2;
            window.y = c.y - window.h / 2;
        }
        return window;
    }
    return ui.CanvasRectOf(target);
}

float GuideDialogue::BoxYAwayFrom(engine::GameObject& target) const {
    const engine::RectF avoid = AvoidedRect(target);
    const float h = _box->RectSize().y;
    auto clear = [&](float y) { return y + h / 2 <= avoid.y || y - h / 2 >= avoid.bottom(); };
    // The half of the screen away from the target first, then the other half.
    const float away = avoid.center().y < CanvasHeight / 2 ? LowerY : UpperY;
    const float other = away == LowerY ? UpperY : LowerY;
    if (clear(away)) return away;
    if (clear(other)) return other;
    // Both would cover it: the middle of the wider free band above or below it, kept on screen.
    const float above = avoid.y, below = CanvasHeight - avoid.bottom();
    const float y = above > below ? above / 2 : avoid.bottom() + below / 2;
    return std::clamp(y, h / 2, CanvasHeight - h / 2);
}

void GuideDialogue::Hide() {
    gameObject().SetActive(false);
}

std::string GuideDialogue::Shown() const {
    return gameObject().activeInHierarchy() ? _textContent->text : "";
}

}  // namespace Game::Logics::Guide
