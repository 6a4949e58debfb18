/*
 * Builds a fixed-height heading row whose accent bar and caption take no pointer hits, and hands
 * back the caption, still empty, for the caller to fill.
 */
#include "gameplay/bag/SectionHeading.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiBuild.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::Gameplay {

namespace ui = engine::ui;
using engine::Vec2;

engine::Text& BuildSectionHeading(engine::GameObject& parent, const std::string& name, Vec2 at,
                                  float width) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const auto& p = theme.palette;
    engine::GameObject& row = ui::Element(parent, name, {width, 40}, at);
    // Offsets are from the row's centre: at width 300 the bar spans -150 to -142 and the caption
    // -126 to 150.
    engine::Image& bar = ui::Panel(row, "Bar", {8, 30}, {-width * 0.5f + 4, 0}, p.accent, 4);
    bar.raycastTarget = false;
    engine::Text& text = ui::Label(row, "Text", "", static_cast<float>(theme.font.body), p.textDark,
                                   {width - 24, 40}, {12, 0});
    text.alignment = engine::TextAnchor::MiddleLeft;
    text.bold = true;
    text.wrap = false;
    text.raycastTarget = false;
    return text;
}

}  // namespace Game::Logics::Gameplay
