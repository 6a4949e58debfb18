// The game's name as the start screens show it: a warm background, the house logo and the
// title in the accent colour with a cream outline. The splash fades the title in; the login
// screen shows it at the same place, so the one follows the other without a jump.
#include "boot/SceneLayouts.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuild.h"
#include "global/LocalizationMaster.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::Boot {

namespace ui = engine::ui;

namespace {

constexpr float LogoSize = 220;
constexpr engine::Vec2 LogoAt{0, 170};
constexpr float TitleSize = 72;
constexpr engine::Vec2 TitleBox{600, 110};

}  // namespace

void BuildWarmBackground(engine::GameObject& parent) {
    const auto& p = ZRKit::UI::Theme::Get().palette;
    engine::Image& background = ui::Stretched(parent, "Background").AddComponent<engine::Image>();
    background.VerticalGradient(p.background, p.backgroundDeep);
    background.raycastTarget = false;
}

engine::GameObject& BuildGameTitle(engine::GameObject& parent) {
    const auto& p = ZRKit::UI::Theme::Get().palette;
    engine::GameObject& group = ui::Stretched(parent, "Title");
    ui::Emoji(group, "Logo", "🏡", LogoSize, LogoAt).raycastTarget = false;
    engine::Text& title =
        ui::Label(group, "Name", Global::LocalizationMaster::GetLocalization("game.title"),
                  TitleSize, p.accent, TitleBox);
    title.bold = true;
    title.outline = 4;
    title.outlineColor = p.panel;
    title.raycastTarget = false;
    return group;
}

std::function<void(float)> BuildSplashLayout(engine::Scene& /*scene*/) {
    engine::Canvas& canvas = ui::AddCanvas("SplashCanvas", 0);
    BuildWarmBackground(canvas.gameObject());
    auto& fade = BuildGameTitle(canvas.gameObject()).AddComponent<engine::CanvasGroup>();
    fade.SetAlpha(0);
    fade.blocksRaycasts = false;
    engine::Ref<engine::CanvasGroup> group(&fade);
    return [group](float alpha) {
        if (engine::CanvasGroup* g = group.Get()) g->SetAlpha(alpha);
    };
}

}  // namespace Game::Logics::Boot
