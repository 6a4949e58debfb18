/*
 * Draws a cat from three layered images and can repaint them for another cat. BuildCatFigure lays
 * out the children and then calls SetCatFigure, so a new figure and a changed one get their
 * colours and pictures the same way. The two functions are tied together by the child names
 * "Disc", "Body" and "Accessory".
 */
#include "gameplay/map/CatFigure.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuild.h"

namespace Game::Logics::Gameplay {
namespace {

namespace ui = engine::ui;

// Maps each channel from 0..1 to 0.55..1, so 0.5 becomes 0.775. The tint's own alpha is ignored.
engine::Color Disc(engine::Color tint) {
    // The cat's colour, lightened and a little see-through, so the emoji stands out on it.
    return {0.55f + tint.r * 0.45f, 0.55f + tint.g * 0.45f, 0.55f + tint.b * 0.45f, 0.85f};
}

void SetEmoji(engine::Image& image, const std::string& emoji) {
    // Asks for two pixels per unit of width to keep the emoji sharp: a body 158.4 units wide gets
    // 317 pixels.
    int px = static_cast<int>(std::lround(image.gameObject().rect.size.x * 2));
    image.sprite = engine::Engine::Current().Service<engine::TextSystem>().Emoji(emoji, px);
}

}  // namespace

engine::GameObject& BuildCatFigure(engine::GameObject& parent, const std::string& name,
                                   const RoleDisplay& display, float size) {
    engine::GameObject& figure = ui::Element(parent, name, {size, size});
    engine::Image& disc =
        ui::Panel(figure, "Disc", {size, size * 0.9f}, {0, -size * 0.04f}, Disc(display.tint), 0);
    disc.Circle();
    disc.raycastTarget = false;
    engine::Image& body = ui::Emoji(figure, "Body", display.emoji, size * 0.72f);
    body.raycastTarget = false;
    engine::Image& accessory =
        ui::Emoji(figure, "Accessory", display.accessory, size * 0.32f, {size * 0.3f, size * 0.3f});
    accessory.raycastTarget = false;
    // Needed for the body's tint, which the calls above do not set.
    SetCatFigure(figure, display);
    return figure;
}

void SetCatFigure(engine::GameObject& figure, const RoleDisplay& display) {
    // A child that is not found is skipped, so renaming one in BuildCatFigure would silently stop
    // its updates.
    if (auto* disc = figure.Find("Disc"))
        disc->GetComponent<engine::Image>()->color = Disc(display.tint);
    if (auto* body = figure.Find("Body")) {
        auto& image = *body->GetComponent<engine::Image>();
        SetEmoji(image, display.emoji);
        image.color = display.tint;
    }
    if (auto* accessory = figure.Find("Accessory"))
        SetEmoji(*accessory->GetComponent<engine::Image>(), display.accessory);
}

}  // namespace Game::Logics::Gameplay
