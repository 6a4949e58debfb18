/*
 * Puts the login screen on two canvases: background, title and hint at sorting order 0, the alert
 * at 100 so that it draws above them. The alert is returned for the caller to wire before it
 * creates the login component.
 */
#include "boot/SceneLayouts.h"
#include "engine/Scene.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiBuild.h"
#include "global/CommonBuild.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::Boot {

namespace ui = engine::ui;

Global::CommonAlert& BuildLoginLayout(engine::Scene& /*scene*/) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const auto& p = theme.palette;
    engine::Canvas& canvas = ui::AddCanvas("LoginCanvas", 0);
    engine::GameObject& root = canvas.gameObject();
    BuildWarmBackground(root);
    BuildGameTitle(root);
    engine::Text& hint = ui::Label(root, "Hint", "", static_cast<float>(theme.font.body),
                                   p.textMuted, {600, 60}, {0, -420});
    hint.raycastTarget = false;
    // The label is created empty; its text comes from this term.
    engine::LocalizedText::Attach(hint, "login.hint");

    engine::Canvas& popups = ui::AddCanvas("LoginPopups", 100);
    return Global::BuildCommonAlert(popups.gameObject());
}

}  // namespace Game::Logics::Boot
