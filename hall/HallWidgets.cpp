/*
 * Builds the hall's small widgets from the engine's panels, labels and emoji, with shadow, caption
 * and pill styling taken from the kit theme. RoundButton is the composite: it lays a SoftShadow
 * first, then a disc, and hangs the rim, the icon and the Caption pill on that disc. Only the disc
 * keeps its raycast setting, so the decoration does not take a tap meant for the button.
 */
#include "hall/HallWidgets.h"

#include "engine/ui/UiBuild.h"
#include "kit/ui/Theme.h"
#include "kit/widgets/ZRButton.h"

namespace Game::Logics::Hall {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;

void SoftShadow(GameObject& parent, const std::string& name, Vec2 size, Vec2 at, float radius) {
    const auto& theme = ZRKit::UI::Theme::Get();
    engine::Image& shadow =
        ui::Panel(parent, name, size, {at.x + theme.shadow.offset.x, at.y + theme.shadow.offset.y},
                  theme.palette.shadow, radius);
    shadow.shape.softness = theme.shadow.blur;
    shadow.raycastTarget = false;
}

engine::Text& Caption(GameObject& parent, const std::string& name, const std::string& text,
                      float fontSize, engine::Color outline, Vec2 size, Vec2 at) {
    engine::Text& t = ui::Label(parent, name, text, fontSize, engine::Color::White(), size, at);
    t.bold = true;
    t.wrap = false;
    t.outline = 2;
    t.outlineColor = outline;
    t.raycastTarget = false;
    return t;
}

engine::Button& RoundButton(GameObject& parent, const std::string& name, std::string_view emoji,
                            const std::string& caption, float diameter, Vec2 at,
                            engine::Color face) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const auto& p = theme.palette;
    const float r = diameter / 2;
    // The shadow is a sibling of the disc, created first so that it lies behind it. Not being a
    // child, it does not follow a scaling of the disc's object.
    SoftShadow(parent, name + "Shadow", {diameter, diameter}, at, r);
    engine::Image& disc = ui::Panel(parent, name, {diameter, diameter}, at, face, r);
    disc.Circle();
    disc.VerticalGradient(engine::Color::White(), face);
    GameObject& o = disc.gameObject();
    engine::Image& rim = ui::Panel(o, "Rim", {diameter, diameter}, {}, p.textLight, r);
    rim.Circle();
    rim.shape.thickness = 4;
    rim.raycastTarget = false;
    // For a diameter of 100 the icon is 58 high and, with a caption, sits 6 above the centre. The
    // pill is then 120 by 32, centred at y = -46, across the disc's lower edge at -50.
    ui::Emoji(o, "Icon", emoji, diameter * 0.58f, {0, caption.empty() ? 0 : diameter * 0.06f})
        .raycastTarget = false;
    if (!caption.empty()) {
        const Vec2 pill{diameter + 20, 32};
        engine::Image& bg = ui::Panel(o, "CaptionBg", pill, {0, -r + 4}, p.accentDark, pill.y / 2);
        bg.raycastTarget = false;
        Caption(bg.gameObject(), "Caption", caption, static_cast<float>(theme.font.caption),
                p.accentDark, pill);
    }
    auto& button = o.AddComponent<engine::Button>();
    o.AddComponent<ZRKit::ZRButton>()._isOpenClickAnim = true;
    return button;
}

}  // namespace Game::Logics::Hall
