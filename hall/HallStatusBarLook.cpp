// The status bar's look: four dark pills along the top edge (level with its experience bar and
// the reward icon, energy with its countdown under it, gold, diamonds), each with its round
// icon on the left end; the currency pills carry a green "+" that opens the shop.
#include <string>

#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiBuild.h"
#include "global/GuideMarker.h"
#include "global/GuideTargetKeys.h"
#include "hall/HallLook.h"
#include "hall/HallScreen.h"
#include "hall/HallStatusBar.h"
#include "hall/HallWidgets.h"
#include "kit/ui/Theme.h"
#include "kit/widgets/ZRButton.h"

namespace Game::Logics::Hall {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace HallLook;

constexpr float IconX = -ChipSize.x / 2 + 14;  // the round icon overhangs the pill's left end
constexpr float NumberX = 8;
constexpr float PlusX = ChipSize.x / 2 - 24;

Color PillColor() {
    Color c = ZRKit::UI::Theme::Get().palette.textDark;
    c.a = 0.88f;
    return c;
}

// One counter's pill at slot `i`, with its round icon; returns the pill.
GameObject& Chip(GameObject& bar, const std::string& name, int i, const char* emoji,
                 Color iconColor) {
    const auto& p = ZRKit::UI::Theme::Get().palette;
    GameObject& chip = ui::Element(bar, name, ChipSize, {ChipX(i), 0});
    SoftShadow(chip, "Shadow", ChipSize, {}, ChipSize.y / 2);
    ui::Panel(chip, "Pill", ChipSize, {}, PillColor(), ChipSize.y / 2).raycastTarget = false;
    engine::Image& disc =
        ui::Panel(chip, "IconBg", {ChipIcon, ChipIcon}, {IconX, 0}, iconColor, ChipIcon / 2);
    disc.Circle();
    disc.VerticalGradient(Color::White(), iconColor);
    disc.raycastTarget = false;
    engine::Image& rim =
        ui::Panel(disc.gameObject(), "Rim", {ChipIcon, ChipIcon}, {}, p.textLight, ChipIcon / 2);
    rim.Circle();
    rim.shape.thickness = 3;
    rim.raycastTarget = false;
    ui::Emoji(disc.gameObject(), "Icon", emoji, ChipIcon * 0.62f).raycastTarget = false;
    return chip;
}

engine::Text& Number(GameObject& chip, const std::string& name, float x, float width) {
    const auto& theme = ZRKit::UI::Theme::Get();
    engine::Text& t = Caption(chip, name, "0", static_cast<float>(theme.font.body),
                              theme.palette.textDark, {width, ChipSize.y}, {x, 1});
    return t;
}

// The green "+" at the pill's right end.
engine::Button& Plus(GameObject& chip) {
    const auto& p = ZRKit::UI::Theme::Get().palette;
    engine::Image& disc =
        ui::Panel(chip, "BtnAdd", {ChipPlus, ChipPlus}, {PlusX, 0}, p.good, ChipPlus / 2);
    disc.Circle();
    disc.VerticalGradient({0.62f, 0.88f, 0.47f, 1}, p.good);
    Caption(disc.gameObject(), "Plus", "+", 32, {0.17f, 0.45f, 0.13f, 1}, {ChipPlus, ChipPlus},
            {0, 2});
    auto& button = disc.gameObject().AddComponent<engine::Button>();
    disc.gameObject().AddComponent<ZRKit::ZRButton>()._isOpenClickAnim = true;
    return button;
}

// A counter with a "+" that runs `handler`; returns its number text.
engine::Text& CurrencyChip(GameObject& bar, HallStatusBar& logic, const std::string& name, int i,
                           const char* emoji, Color iconColor, const std::string& textName,
                           void (HallStatusBar::*handler)()) {
    GameObject& chip = Chip(bar, name, i, emoji, iconColor);
    engine::Text& number = Number(chip, textName, NumberX - 10, ChipSize.x - ChipIcon - ChipPlus);
    OnClick(Plus(chip), logic, handler);
    return number;
}

void LevelChip(GameObject& bar, HallStatusBar& logic) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const auto& p = theme.palette;
    GameObject& chip = Chip(bar, "Level", 0, "⭐", p.gold);
    // The level number sits on the star.
    GameObject& icon = *chip.Find("IconBg");
    logic._textLevel = &Caption(icon, "Text_Level", "1", static_cast<float>(theme.font.caption),
                                p.accentDark, {ChipIcon, ChipIcon}, {0, -1});

    const float trackX = NumberX - 2;
    engine::Image& track = ui::Panel(chip, "ExpTrack", ExpTrackSize, {trackX, 0}, {1, 1, 1, 0.18f},
                                     ExpTrackSize.y / 2);
    track.raycastTarget = false;
    engine::Image& fill =
        ui::Panel(chip, "ExpProgress", ExpTrackSize, {trackX, 0}, p.exp, ExpTrackSize.y / 2);
    fill.VerticalGradient({0.80f, 0.68f, 1, 1}, p.exp);
    fill.shape.fillMethod = engine::FillMethod::Horizontal;
    fill.SetFillAmount(0);
    fill.raycastTarget = false;
    logic._imgExpProgress = &fill;
    // "MAX" over the full bar at the top level (shown by the logic).
    engine::Text& max = Caption(chip, "Text_ExpMax", "", static_cast<float>(theme.font.badge),
                                {0.36f, 0.22f, 0.62f, 1}, {ExpTrackSize.x, 30}, {trackX, 0});
    engine::LocalizedText::Attach(max, "level.max");
    max.gameObject().SetActive(false);
    logic._textExpMax = &max;

    // The reward icon bounces around its holder's centre.
    GameObject& holder = ui::Element(chip, "Reward", {40, 40}, {PlusX + 2, 2});
    logic._imgReward = &ui::Emoji(holder, "Icon", "🎁", 36).gameObject();
    logic._imgReward->GetComponent<engine::Image>()->raycastTarget = false;

    // The whole pill opens the level popup.
    auto& hit = chip.AddComponent<engine::Image>();
    hit.color = Color::Clear();
    auto& button = chip.AddComponent<engine::Button>();
    chip.AddComponent<ZRKit::ZRButton>()._isOpenClickAnim = true;
    OnClick(button, logic, &HallStatusBar::OnOpenLevelDetail);
}

// The countdown pill under the energy counter, hidden until a restore period runs.
engine::Text& Countdown(GameObject& energy) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const auto& p = theme.palette;
    engine::Image& pill = ui::Panel(energy, "EnergyTime", CountdownSize, {NumberX, CountdownY},
                                    p.energy, CountdownSize.y / 2);
    pill.VerticalGradient({0.55f, 0.85f, 0.45f, 1}, {0.27f, 0.62f, 0.24f, 1});
    pill.raycastTarget = false;
    engine::Text& t =
        Caption(pill.gameObject(), "Text_EnergyTime", "", static_cast<float>(theme.font.badge),
                {0.17f, 0.45f, 0.13f, 1}, CountdownSize, {0, 1});
    pill.gameObject().SetActive(false);
    return t;
}

}  // namespace

HallStatusBar& BuildHallStatusBar(GameObject& parent) {
    const auto& p = ZRKit::UI::Theme::Get().palette;
    GameObject& bar = ui::Element(parent, "StatusBar", {720, ChipSize.y + 20}, {0, BarY});
    auto& logic = bar.AddComponent<HallStatusBar>();
    LevelChip(bar, logic);
    logic._textEnergy = &CurrencyChip(bar, logic, "Energy", 1, "⚡", p.energy, "Text_Energy",
                                      &HallStatusBar::OnOpenEnergyShop);
    logic._textEnergyTime = &Countdown(*bar.Find("Energy"));
    Global::MarkGuideTarget(*bar.Find("Energy"), Global::GuideTargetKeys::Energy);
    logic._textGold = &CurrencyChip(bar, logic, "Gold", 2, "🪙", p.gold, "Text_Gold",
                                    &HallStatusBar::OnOpenGoldShop);
    logic._textDiamond = &CurrencyChip(bar, logic, "Diamond", 3, "💎", p.diamond, "Text_Diamond",
                                       &HallStatusBar::OnOpenDiamondShop);
    return logic;
}

}  // namespace Game::Logics::Hall
