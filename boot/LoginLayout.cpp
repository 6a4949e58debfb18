#include "boot/SceneLayouts.h"
#include "engine/Scene.h"
#include "engine/ui/UiBuild.h"
#include "global/CommonBuild.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::Boot {

namespace ui = engine::ui;

void BuildLoginLayout(engine::Scene& /*scene*/) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const auto& p = theme.palette;
    engine::Canvas& canvas = ui::AddCanvas("LoginCanvas", 0);
    engine::GameObject& root = canvas.gameObject();
    engine::Image& background = ui::Stretched(root, "Background").AddComponent<engine::Image>();
    background.VerticalGradient(p.background, p.backgroundDeep);
    background.raycastTarget = false;
    ui::Emoji(root, "Logo", "🏡", 220, {0, 170});
    engine::Text& title = ui::Label(root, "Title", "合成小屋", 72, p.accent, {600, 110}, {0, 0});
    title.bold = true;
    title.outline = 4;
    title.outlineColor = p.panel;
    engine::Text& hint =
        ui::Label(root, "Hint", "正在进入小屋…", static_cast<float>(theme.font.body), p.textMuted,
                  {600, 60}, {0, -420});
    hint.raycastTarget = false;

    engine::Canvas& popups = ui::AddCanvas("LoginPopups", 100);
    Global::BuildCommonAlert(popups.gameObject());
}

}  // namespace Game::Logics::Boot
