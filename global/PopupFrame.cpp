/*
 * Builds a popup's window from a look and then opens, closes and resizes it through the handles
 * kept in PopupFrame. BuildPopupFrame creates the parts around the panel's centre, and
 * ResizePopupFrame puts the ribbon and the close button in their places, both at the end of
 * building and whenever the height changes later. Open and Close share the shown flag, which also
 * settles what happens when a frame is reopened while its hiding animation still runs.
 */
#include "global/PopupFrame.h"

#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiBuild.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIPopupAnim.h"
#include "kit/widgets/ZRButton.h"

namespace Game::Logics::Global {
namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;

// Taken off the whole width and height, so a centred border sits 8 inside each edge: a 600 wide
// window gets a 584 wide border. Building and resizing must use the same value.
constexpr float BorderInset = 16;

// A kind other than Deep or Soft gets a hard-edged shadow 8 below its object. Deep stretches the
// theme's values: a blur of 20 becomes a softness of 30, and a vertical offset of -10 becomes -16.
GameObject& Shadow(GameObject& parent, const std::string& name, Vec2 size, Vec2 at, float radius,
                   PopupShadow kind) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const Vec2 offset = theme.shadow.offset;
    Vec2 drop{0, -8};
    float softness = 0;
    if (kind == PopupShadow::Deep) {
        drop = {offset.x, offset.y * 1.6f};
        softness = theme.shadow.blur * 1.5f;
    } else if (kind == PopupShadow::Soft) {
        drop = offset;
        softness = theme.shadow.blur;
    }
    engine::Image& shadow =
        ui::Panel(parent, name, size, {at.x + drop.x, at.y + drop.y}, theme.palette.shadow, radius);
    if (softness > 0) shadow.shape.softness = softness;
    shadow.raycastTarget = false;
    return shadow.gameObject();
}

engine::Text& Title(GameObject& ribbon, const PopupFrameLook& look) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const auto& p = theme.palette;
    const Vec2 size{look.ribbonSize.x - look.titleInset, look.ribbonSize.y};
    engine::Text& title =
        ui::Label(ribbon, "Title", "", static_cast<float>(theme.font.heading) + look.titleBoost,
                  p.textLight, size);
    title.bold = true;
    title.wrap = look.titleWraps;
    title.outline = look.titleOutline;
    title.outlineColor = p.accentDark;
    title.raycastTarget = false;
    // The shrink is a share of the boosted size: heading 40 with boost 4 and shrink 0.5 may go
    // down to 22. A shrink of 1 or more sets no minimum here.
    if (look.titleShrink < 1) title.minFontSize = title.fontSize * look.titleShrink;
    if (!look.titleKey.empty()) engine::LocalizedText::Attach(title, look.titleKey);
    return title;
}

// Creates the button at the panel's centre; ResizePopupFrame moves it to the corner. Kinds other
// than Plain and Accent take the rimmed round look, so the caller has to rule out None first.
engine::Button& CloseButton(GameObject& panel, PopupClose kind) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const auto& p = theme.palette;
    if (kind == PopupClose::Plain) {
        const float d = 64;
        engine::Image& close = ui::Panel(panel, "Close", {d, d}, {}, p.bad);
        close.Circle();
        engine::Text& cross =
            ui::Label(close.gameObject(), "Label", "✕", static_cast<float>(theme.font.heading),
                      p.textLight, {d, d});
        cross.bold = true;
        cross.raycastTarget = false;
        return close.gameObject().AddComponent<engine::Button>();
    }
    const bool accent = kind == PopupClose::Accent;
    const float d = accent ? 68 : 64;
    const float radius = accent ? 0 : d / 2;
    engine::Image& close =
        ui::Panel(panel, "BtnClose", {d, d}, {}, accent ? engine::Color::White() : p.bad, radius);
    close.Circle();
    if (accent) close.VerticalGradient(p.accentLight, p.accent);
    engine::Image& rim = ui::Panel(close.gameObject(), "Rim", {d, d}, {}, p.textLight, radius);
    if (accent) {
        rim.Ring(4);
    } else {
        rim.Circle();
        rim.shape.thickness = 4;
    }
    rim.raycastTarget = false;
    engine::Text& cross = ui::Label(close.gameObject(), accent ? "Cross" : "X", "✕",
                                    accent ? 34.0f : 30.0f, p.textLight, {d, d});
    cross.bold = true;
    cross.raycastTarget = false;
    GameObject& o = close.gameObject();
    if (accent) {
        o.AddComponent<ZRKit::ZRButton>()._isOpenClickAnim = true;
        return o.AddComponent<engine::Button>();
    }
    cross.wrap = false;
    cross.outline = 2;
    cross.outlineColor = p.accentDark;
    engine::Button& button = o.AddComponent<engine::Button>();
    o.AddComponent<ZRKit::ZRButton>()._isOpenClickAnim = true;
    return button;
}

}  // namespace

PopupFrame BuildPopupFrame(GameObject& parent, const std::string& name,
                           const PopupFrameLook& look) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const auto& p = theme.palette;
    const Vec2 size = look.size;
    PopupFrame f;
    GameObject& root = ui::Stretched(parent, name);
    engine::Image& dim = root.AddComponent<engine::Image>();
    dim.color = p.overlay;  // catches every tap behind the window
    f.root = &root;
    f.dim = &dim;

    GameObject& panel = ui::Element(root, look.panelName, size, {0, look.lift});
    // Open and Close look for this component on the panel, not on the root, so it has to stay
    // here.
    panel.AddComponent<ZRKit::UI::UIPopupAnim>();
    f.panel = &panel;
    // A radius of zero or less means the theme's large one. The border below uses 6 less, to
    // follow the window's corners from inside.
    const float r = look.radius > 0 ? look.radius : theme.radius.large;
    f.shadow = &Shadow(panel, "Shadow", size, {}, r, look.shadow);
    engine::Image& window = ui::Panel(panel, "Window", size, {}, p.panel, r);
    if (look.windowGradient) window.VerticalGradient(p.panel, p.panelAlt);
    f.window = &window.gameObject();
    if (look.border) {
        engine::Image& border =
            ui::Panel(panel, "Border", {size.x - BorderInset, size.y - BorderInset}, {},
                      p.panelBorder, r - 6);
        border.shape.thickness = 3;
        border.raycastTarget = false;
        f.border = &border.gameObject();
    }

    // Half the height as radius gives the ribbon fully round ends.
    const float ribbonRadius = look.ribbonSize.y * 0.5f;
    if (look.ribbonShadow)
        f.ribbonShadow =
            &Shadow(panel, "RibbonShadow", look.ribbonSize, {}, ribbonRadius, look.shadow);
    engine::Image& ribbon =
        ui::Panel(panel, "Ribbon", look.ribbonSize, {}, engine::Color::White(), ribbonRadius);
    ribbon.VerticalGradient(p.accentLight, p.accent);
    ribbon.raycastTarget = false;
    f.ribbon = &ribbon.gameObject();
    f.title = &Title(ribbon.gameObject(), look);

    if (look.close != PopupClose::None) f.close = &CloseButton(panel, look.close);
    // Both distances must be stored before the resize below, which reads them from the frame.
    f.closeInset = look.closeInset;
    f.ribbonDrop = look.ribbonDrop;

    // Called with the height the panel already has, this does the first placing of the ribbon, its
    // shadow and the close button.
    ResizePopupFrame(f, size.y);
    // Scaled to zero, the root stays active. Open sets no scale on the root, so whoever shows such
    // a frame has to restore it.
    if (look.hideByScale)
        root.transform.localScale = {0, 0, 0};
    else
        root.SetActive(false);
    return f;
}

// Changes the height only; the width is read back from the panel. With height 800, width 600,
// ribbonDrop 40 and closeInset 30, the ribbon goes to y 360 and the close button to (270, 370).
// Parts that were not built or are gone are skipped.
void ResizePopupFrame(const PopupFrame& f, float height) {
    GameObject* panel = f.panel.Get();
    if (!panel) return;
    const float width = panel->rect.size.x;
    panel->rect.size.y = height;
    for (GameObject* o : {f.window.Get(), f.shadow.Get()})
        if (o) o->rect.size.y = height;
    if (GameObject* b = f.border.Get()) b->rect.size.y = height - BorderInset;
    // The ribbon's shadow keeps its drop below the ribbon.
    const float ribbonY = height * 0.5f - f.ribbonDrop;
    // The shadow moves by the ribbon's change in y, so this must run before the ribbon itself is
    // moved. Built at -8 with the ribbon at 0, it lands at 352 when the ribbon goes to 360.
    if (GameObject* s = f.ribbonShadow.Get(); s && f.ribbon)
        s->transform.localPosition.y += ribbonY - f.ribbon->transform.localPosition.y;
    if (GameObject* r = f.ribbon.Get()) r->transform.localPosition.y = ribbonY;
    if (engine::Button* c = f.close.Get()) {
        GameObject& o = c->gameObject();
        o.transform.localPosition.x = width * 0.5f - f.closeInset;
        o.transform.localPosition.y = height * 0.5f - f.closeInset;
    }
}

void PopupFrame::Open() {
    GameObject* frame = root.Get();
    if (!frame) return;
    // Set before anything else, so a hide still in progress finds it true when it completes and
    // leaves the frame active.
    shown = true;
    frame->SetActive(true);
    frame->SetAsLastSibling();
    if (GameObject* p = panel.Get())
        if (auto* anim = p->GetComponent<ZRKit::UI::UIPopupAnim>())
            anim->Show(ZRKit::UI::UIPopupAnim::ShowSeconds);
}

void PopupFrame::Close() {
    GameObject* frame = root.Get();
    // A second call during the hiding animation ends here, because the first has already cleared
    // the flag.
    if (!shown || !frame) return;
    shown = false;
    // The frame owns the window and its animation: while it lives, so does this.
    auto hidden = [this, alive = root] {
        if (alive && !shown) alive->SetActive(false);
    };
    // With no panel or no animation on it, the frame is switched off at once. Otherwise it stays
    // active until the animation completes, and since the callback uses this PopupFrame, the
    // object must keep its address until then.
    auto* anim = panel ? panel->GetComponent<ZRKit::UI::UIPopupAnim>() : nullptr;
    if (anim)
        anim->Hide(ZRKit::UI::UIPopupAnim::HideSeconds).OnCompleted(hidden);
    else
        hidden();
}

}  // namespace Game::Logics::Global
