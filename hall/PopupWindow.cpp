/*
 * Assembles a popup's frame as one tree and hands back the parts a caller works with. The window,
 * ribbon and close button sit under the panel, which carries the popup animation, while the dim is
 * on the root and so stays out of the panel's scaling. The tree is returned inactive: the caller
 * has to activate the root to show it.
 */
#include "hall/PopupWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiBuild.h"
#include "hall/HallWidgets.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIPopupAnim.h"
#include "kit/widgets/ZRButton.h"

namespace Game::Logics::Hall {

namespace ui = engine::ui;

PopupWindow BuildPopupWindow(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                             const std::string& titleKey) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const auto& p = theme.palette;
    engine::GameObject& root = ui::Stretched(parent, name);
    engine::Image& dim = root.AddComponent<engine::Image>();
    dim.color = p.overlay;

    engine::GameObject& panel = ui::Element(root, "Panel", size, {0, 20});
    panel.AddComponent<ZRKit::UI::UIPopupAnim>();
    const float r = theme.radius.large;
    SoftShadow(panel, "Shadow", size, {}, r);
    ui::Panel(panel, "Window", size, {}, p.panel, r);
    engine::Image& border =
        ui::Panel(panel, "Border", {size.x - 16, size.y - 16}, {}, p.panelBorder, r - 6);
    border.shape.thickness = 3;
    border.raycastTarget = false;

    const engine::Vec2 ribbonSize{320, 76};
    // In a window 800 high the ribbon's centre is at 396, so it spans 358 to 434 and rises 34
    // above the top edge at 400.
    const float ribbonY = size.y * 0.5f - 4;
    SoftShadow(panel, "RibbonShadow", ribbonSize, {0, ribbonY}, ribbonSize.y * 0.5f);
    engine::Image& ribbon = ui::Panel(panel, "Ribbon", ribbonSize, {0, ribbonY},
                                      engine::Color::White(), ribbonSize.y * 0.5f);
    ribbon.shape.gradient = {true, p.accentLight, p.accent, -90};
    ribbon.raycastTarget = false;
    engine::Text& title =
        Caption(ribbon.gameObject(), "Title", "", static_cast<float>(theme.font.heading) + 4,
                p.accentDark, ribbonSize);
    engine::LocalizedText::Attach(title, titleKey);

    const float d = 64;
    // The centre lies 18 inside the corner and the radius is 32, so the button sticks out 14 past
    // the top and right edges.
    engine::Image& close = ui::Panel(panel, "BtnClose", {d, d},
                                     {size.x * 0.5f - 18, size.y * 0.5f - 18}, p.bad, d / 2);
    close.Circle();
    engine::Image& rim = ui::Panel(close.gameObject(), "Rim", {d, d}, {}, p.textLight, d / 2);
    rim.Circle();
    rim.shape.thickness = 4;
    rim.raycastTarget = false;
    Caption(close.gameObject(), "X", "✕", 30, p.accentDark, {d, d});
    engine::Button& closeButton = close.gameObject().AddComponent<engine::Button>();
    close.gameObject().AddComponent<ZRKit::ZRButton>()._isOpenClickAnim = true;
    root.SetActive(false);
    // The struct holds references into the tree and owns nothing, so it must not be used once the
    // root is destroyed.
    return {root, panel, closeButton};
}

}  // namespace Game::Logics::Hall
