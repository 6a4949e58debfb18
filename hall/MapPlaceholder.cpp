// A quiet drawing of a room in the map's container: a papered wall with a window, a wooden
// floor with a rug, a sofa, a plant, a bookshelf and a sleeping cat, under a title ribbon.
// Nothing in it reacts to the finger.
#include <string>

#include "engine/i18n/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiBuild.h"
#include "hall/HallLook.h"
#include "hall/HallScreen.h"
#include "hall/HallWidgets.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::Hall {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using HallLook::RoomSize;

// Positions are measured from the room's centre, y upwards. In a room 700 high the floor gets 300,
// the wall's centre is at 150, the floor's at -200 and the seam at 350 - 400 = -50. The room must
// be higher than WallHeight, or no floor is left.
constexpr float WallHeight = 400;
constexpr float FloorHeight = RoomSize.y - WallHeight;
constexpr float WallY = RoomSize.y / 2 - WallHeight / 2;     // the wall's centre
constexpr float FloorY = -RoomSize.y / 2 + FloorHeight / 2;  // the floor's centre
constexpr float Skirting = RoomSize.y / 2 - WallHeight;      // where wall meets floor

// Returns the same image it was given, so it can be wrapped round a builder call and the result
// styled further in one expression.
engine::Image& Quiet(engine::Image& image) {
    image.raycastTarget = false;
    return image;
}

// Pieces are created from back to front: frame, sky, weather, then the bars that cross them. The
// frame is 20 larger than the pane both ways, which leaves a white edge of 10 on each side.
void Window(GameObject& room) {
    const Vec2 at{-150, WallY + 40};
    const Vec2 size{210, 170};
    Quiet(ui::Panel(room, "WindowFrame", {size.x + 20, size.y + 20}, at, Color::White(), 22));
    Quiet(ui::Panel(room, "Sky", size, at, {0.75f, 0.89f, 0.96f, 1}, 16))
        .VerticalGradient({0.62f, 0.83f, 0.96f, 1}, {0.88f, 0.95f, 0.99f, 1});
    Quiet(ui::Emoji(room, "Cloud", "☁️", 54, {at.x - 40, at.y + 30}));
    Quiet(ui::Emoji(room, "Sun", "🌤️", 58, {at.x + 52, at.y + 40}));
    Quiet(ui::Panel(room, "Mullion", {8, size.y}, at, Color::White()));
    Quiet(ui::Panel(room, "Transom", {size.x, 8}, at, Color::White()));
    // The sill's centre is 85 + 14 = 99 below the window's. Being 16 high, its top is at -91 and
    // overlaps the frame's lower edge at -95; it juts out 12 past the frame on either side.
    Quiet(ui::Panel(room, "Sill", {size.x + 44, 16}, {at.x, at.y - size.y / 2 - 14},
                    {0.93f, 0.86f, 0.77f, 1}, 6));
}

void Floor(GameObject& room) {
    const Color wood{0.84f, 0.64f, 0.46f, 1};
    Quiet(ui::Panel(room, "Floor", {RoomSize.x, FloorHeight}, {0, FloorY}, wood))
        .VerticalGradient({0.87f, 0.68f, 0.50f, 1}, {0.76f, 0.55f, 0.37f, 1});
    // Four seams make five equal planks: i = 0 would fall on the skirting line and i = 5 on the
    // bottom edge. A floor 300 high has them 60 apart.
    for (int i = 1; i < 5; ++i) {
        float y = Skirting - static_cast<float>(i) * FloorHeight / 5;
        Quiet(ui::Panel(room, "Plank" + std::to_string(i), {RoomSize.x, 3}, {0, y},
                        {0.55f, 0.37f, 0.22f, 0.25f}));
    }
    Quiet(ui::Panel(room, "Skirting", {RoomSize.x, 18}, {0, Skirting}, {0.96f, 0.91f, 0.84f, 1}));
    const Vec2 rugAt{0, FloorY + 20};
    Quiet(ui::Panel(room, "Rug", {420, 150}, rugAt, {0.95f, 0.62f, 0.50f, 0.9f}, 75));
    Quiet(ui::Panel(room, "RugRim", {384, 118}, rugAt, {1, 0.86f, 0.74f, 0.9f}, 59))
        .shape.thickness = 5;
}

// Heights start from WallY, Skirting or FloorY, so a piece keeps its place against the wall or
// floor if the room's height changes. The x values are fixed and do not follow the width.
void Furniture(GameObject& room) {
    Quiet(ui::Emoji(room, "Frame", "🖼️", 96, {140, WallY + 70}));
    Quiet(ui::Emoji(room, "Clock", "🕰️", 64, {250, WallY + 110}));
    Quiet(ui::Emoji(room, "Plant", "🪴", 120, {-250, Skirting + 40}));
    Quiet(ui::Emoji(room, "Sofa", "🛋️", 190, {40, Skirting + 60}));
    Quiet(ui::Emoji(room, "Shelf", "📚", 92, {240, Skirting + 30}));
    Quiet(ui::Emoji(room, "Cat", "🐈", 100, {-60, FloorY + 36}));
    Quiet(ui::Emoji(room, "Yarn", "🧶", 52, {80, FloorY + 6}));
    Quiet(ui::Emoji(room, "Basket", "🧺", 80, {-230, FloorY - 90}));
}

void Labels(GameObject& room) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const auto& p = theme.palette;
    auto& terms = engine::Localization::Get();
    const Vec2 ribbon{300, 64};
    // With its centre 8 under the room's top edge, the 64 high ribbon shows 24 above that edge and
    // 40 below it.
    const Vec2 ribbonAt{0, RoomSize.y / 2 - 8};
    SoftShadow(room, "TitleShadow", ribbon, ribbonAt, ribbon.y / 2);
    Quiet(ui::Panel(room, "TitleRibbon", ribbon, ribbonAt, p.accent, ribbon.y / 2))
        .VerticalGradient(p.accentLight, p.accent);
    engine::LocalizedText::Attach(
        Caption(room, "Title", terms.Text("hall.map.title"), static_cast<float>(theme.font.heading),
                p.accentDark, ribbon, {ribbonAt.x, ribbonAt.y + 1}),
        "hall.map.title");
    const Vec2 note{520, 52};
    const Vec2 noteAt{0, -RoomSize.y / 2 + 50};
    Quiet(ui::Panel(room, "NoteBg", note, noteAt, {1, 0.97f, 0.92f, 0.9f}, note.y / 2));
    engine::Text& text =
        ui::Label(room, "Note", terms.Text("hall.map.note"),
                  static_cast<float>(theme.font.caption) + 2, p.textDark, note, noteAt);
    text.wrap = false;
    text.raycastTarget = false;
    engine::LocalizedText::Attach(text, "hall.map.note");
}

}  // namespace

void BuildMapPlaceholder(GameObject& mapView) {
    const auto& theme = ZRKit::UI::Theme::Get();
    GameObject& area = ui::Element(mapView, "Placeholder", RoomSize, HallLook::RoomAt);
    SoftShadow(area, "Shadow", RoomSize, {}, theme.radius.large);
    // The extra 12 gives an edge of 6 all round, and the radius grows by the same 6 so that the
    // corners stay concentric with the room's rounded shape.
    Quiet(ui::Panel(area, "Border", {RoomSize.x + 12, RoomSize.y + 12}, {},
                    theme.palette.panelBorder, theme.radius.large + 6));
    GameObject& room = ui::Element(area, "Room", RoomSize);
    Quiet(ui::Panel(room, "Wall", {RoomSize.x, WallHeight}, {0, WallY}, {0.98f, 0.89f, 0.78f, 1}))
        .VerticalGradient({0.99f, 0.93f, 0.84f, 1}, {0.96f, 0.85f, 0.72f, 1});
    Window(room);
    Floor(room);
    Furniture(room);
    // The labels go under the area, after the room, so that they lie over the whole drawing. The
    // room has the area's size and no offset of its own, so the same coordinates fit both.
    Labels(area);
}

}  // namespace Game::Logics::Hall
