/*
 * Builds small pieces of UI on top of the engine's label, panel and element helpers, and finds,
 * shows or hides objects already built. The builders return the component a caller goes on to
 * style, not the object around it, so ButtonHolder climbs from such a face to its parent and
 * SetShown can then switch the whole. Absence is tolerated: a missing child or a null pointer is
 * passed over in silence.
 */
#include "shop/ShopWidgets.h"

#include "engine/Engine.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/UiBuild.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::Shop {

namespace ui = engine::ui;

engine::Text& ShopText(engine::GameObject& parent, const std::string& name, const std::string& text,
                       float fontSize, engine::Color color, engine::Vec2 box, engine::Vec2 at,
                       float outline, engine::Color outlineColor) {
    engine::Text& t = ui::Label(parent, name, text, fontSize, color, box, at);
    t.bold = true;
    t.raycastTarget = false;
    t.minFontSize = fontSize * 0.55f;  // a longer translation shrinks instead of splitting a word
    if (outline > 0) {
        t.outline = outline;
        t.outlineColor = outlineColor;
    }
    return t;
}

engine::SpritePtr EmojiSprite(std::string_view emoji) {
    return engine::Engine::Current().Service<engine::TextSystem>().Emoji(emoji, 128);
}

engine::Image& Card(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                    engine::Vec2 at, engine::Color top, engine::Color bottom, float radius) {
    const auto& p = ZRKit::UI::Theme::Get().palette;
    engine::GameObject& root = ui::Element(parent, name, size, at);
    // The same size as the face but 6 units lower, so only a strip along the bottom edge shows
    // once the face is built over it.
    engine::Image& shadow = ui::Panel(root, "Shadow", size, {0, -6}, p.shadow, radius);
    shadow.raycastTarget = false;
    engine::Image& face = ui::Panel(root, "Face", size, {}, top, radius);
    face.VerticalGradient(top, bottom);
    return face;
}

void SetChildText(engine::GameObject& root, std::string_view path, const std::string& text) {
    if (engine::GameObject* o = root.Find(path))
        if (auto* t = o->GetComponent<engine::Text>()) t->text = text;
}

engine::GameObject* ButtonHolder(engine::Component* face) {
    if (!face) return nullptr;
    engine::GameObject* holder = face->gameObject().parent();
    // A face without a parent stands for itself, so only a null face gives null.
    return holder ? holder : &face->gameObject();
}

void SetShown(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

engine::Color Hex(const char* hex) {
    // Text that does not parse as a colour gives white.
    return ZRKit::UI::Theme::ParseColor(hex).value_or(engine::Color::White());
}

}  // namespace Game::Logics::Shop
