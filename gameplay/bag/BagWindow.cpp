/*
 * Builds the popup frame out of plain UI elements and hands back references to its parts, which
 * the other functions here then resize, open and close. Building leaves the frame inactive with an
 * empty title and no close handler; the caller supplies both. The shown flag is shared by Open,
 * Close and the callback at the end of the hide animation, and it decides whether that callback
 * may deactivate the frame.
 */
#include "gameplay/bag/BagWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiBuild.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIPopupAnim.h"
#include "kit/widgets/ZRButton.h"

namespace Game::Logics::Gameplay {
namespace {

namespace ui = engine::ui;
using engine::Vec2;

constexpr Vec2 RibbonSize{320, 76};
constexpr float CloseSize = 68;
// Taken off the whole width and height, so the border runs 8 units inside each edge.
constexpr float BorderInset = 16;

}  // namespace

BagWindow BuildBagWindow(engine::GameObject& parent, const std::string& name, Vec2 size) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const auto& p = theme.palette;
    BagWindow w;
    engine::GameObject& root = ui::Stretched(parent, name);
    engine::Image& dim = root.AddComponent<engine::Image>();
    dim.color = p.overlay;  // catches every tap behind the window
    w.root = &root;

    engine::GameObject& panel = ui::Element(root, "Panel", size, {0, 0});
    // The animation sits on the panel and not on the root, so the dim keeps covering the screen
    // while the window scales.
    panel.AddComponent<ZRKit::UI::UIPopupAnim>();
    w.panel = &panel;
    const float r = theme.radius.large;
    // Created before the window so that it is drawn behind it.
    engine::Image& shadow = ui::Panel(
        panel, "Shadow", size, {theme.shadow.offset.x, theme.shadow.offset.y * 1.6f}, p.shadow, r);
    shadow.shape.softness = theme.shadow.blur * 1.5f;
    // The decorations give up raycasts so that a tap on them goes to whatever lies beneath.
    shadow.raycastTarget = false;
    w.shadow = &shadow.gameObject();
    engine::Image& window = ui::Panel(panel, "Window", size, {}, p.panel, r);
    w.window = &window.gameObject();
    engine::Image& border = ui::Panel(panel, "Border", {size.x - BorderInset, size.y - BorderInset},
                                      {}, p.panelBorder, r - 6);
    border.shape.thickness = 3;
    border.raycastTarget = false;
    w.border = &border.gameObject();

    // A radius of half the height gives the ribbon round ends. It is built at the panel's centre
    // and moved to the top edge by ResizeBagWindow.
    engine::Image& ribbon =
        ui::Panel(panel, "Ribbon", RibbonSize, {}, engine::Color::White(), RibbonSize.y * 0.5f);
    ribbon.VerticalGradient(p.accentLight, p.accent);
    ribbon.raycastTarget = false;
    w.ribbon = &ribbon.gameObject();
    engine::Text& title =
        ui::Label(ribbon.gameObject(), "Title", "", static_cast<float>(theme.font.heading) + 2,
                  p.textLight, {RibbonSize.x - 24, RibbonSize.y});
    title.bold = true;
    title.wrap = false;
    title.outline = 3;
    title.outlineColor = p.accentDark;
    title.raycastTarget = false;
    w.title = &title;

    engine::Image& close =
        ui::Panel(panel, "BtnClose", {CloseSize, CloseSize}, {}, engine::Color::White(), 0);
    close.Circle();
    close.VerticalGradient(p.accentLight, p.accent);
    engine::Image& rim =
        ui::Panel(close.gameObject(), "Rim", {CloseSize, CloseSize}, {}, p.textLight, 0);
    rim.Ring(4);
    rim.raycastTarget = false;
    engine::Text& cross =
        ui::Label(close.gameObject(), "Cross", "✕", 34, p.textLight, {CloseSize, CloseSize});
    cross.bold = true;
    cross.raycastTarget = false;
    close.gameObject().AddComponent<ZRKit::ZRButton>()._isOpenClickAnim = true;
    w.close = &close.gameObject().AddComponent<engine::Button>();

    // Puts the ribbon and the close button in place; until this call both sit at the panel's
    // centre.
    ResizeBagWindow(w, size.y);
    root.SetActive(false);
    return w;
}

// Changes the objects behind the references, so a const window is enough. The width is read from
// the panel and kept. For a 680 wide panel and a height of 430, the border becomes 414 high, the
// ribbon's centre goes to y 211 and the close button to (314, 189). Parts that no longer exist are
// skipped.
void ResizeBagWindow(const BagWindow& w, float height) {
    engine::GameObject* panel = w.panel.Get();
    if (!panel) return;
    const float width = panel->rect.size.x;
    panel->rect.size.y = height;
    for (engine::GameObject* o : {w.window.Get(), w.shadow.Get()})
        if (o) o->rect.size.y = height;
    if (engine::GameObject* b = w.border.Get()) b->rect.size.y = height - BorderInset;
    if (engine::GameObject* r = w.ribbon.Get()) r->transform.localPosition.y = height * 0.5f - 4;
    if (engine::Button* c = w.close.Get()) {
        engine::GameObject& o = c->gameObject();
        o.transform.localPosition.x = width * 0.5f - 26;
        o.transform.localPosition.y = height * 0.5f - 26;
    }
}

// Sets the flag before anything else, so a hide animation still running from an earlier Close
// finds it true and leaves the frame active.
void BagWindow::Open() {
    engine::GameObject* frame = root.Get();
    if (!frame) return;
    shown = true;
    frame->SetActive(true);
    frame->SetAsLastSibling();
    if (engine::GameObject* p = panel.Get())
        if (auto* anim = p->GetComponent<ZRKit::UI::UIPopupAnim>())
            anim->Show(ZRKit::UI::UIPopupAnim::ShowSeconds);
}

void BagWindow::Close() {
    engine::GameObject* frame = root.Get();
    if (!shown || !frame) return;
    // Cleared before the animation starts: a second Close returns early, and the callback can tell
    // whether Open was called in between.
    shown = false;
    // The frame owns the window and its animation: while it lives, so does this.
    auto hidden = [this, alive = root] {
        if (alive && !shown) alive->SetActive(false);
    };
    // Without an animation the frame is deactivated at once.
    auto* anim = panel ? panel->GetComponent<ZRKit::UI::UIPopupAnim>() : nullptr;
    if (anim)
        anim->Hide(ZRKit::UI::UIPopupAnim::HideSeconds).OnCompleted(hidden);
    else
        hidden();
}

// The bar's left side is flush with the row's left edge and the caption starts 24 units in. At
// width 600 the bar spans -300 to -292 and the caption -276 to 300. The caption is returned empty
// for the caller to fill.
engine::Text& BuildSectionHeading(engine::GameObject& parent, const std::string& name, Vec2 at,
                                  float width) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const auto& p = theme.palette;
    engine::GameObject& row = ui::Element(parent, name, {width, 40}, at);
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
