/*
 * Builds the hall's three popups in code: sign-in, level rewards and settings. Each builder makes
 * a frame with the shared look, puts the popup's component on the frame's root, fills the panel
 * with widgets, hands the component references to those it will change, and binds the clicks to
 * its methods. Texts with a fixed term are created empty and filled by attaching the term.
 * BuildHallPopups runs the builders and stores the results in the hall. Positions are offsets from
 * the parent's centre with y up, so many numbers depend on each other.
 */
#include "hall/HallPopups.h"

#include "engine/ui/Image.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiBuild.h"
#include "global/CommonAdButton.h"
#include "global/CommonBuild.h"
#include "global/GuideMarker.h"
#include "global/GuideTargetKeys.h"
#include "global/PopupFrame.h"
#include "hall/HallCtl.h"
#include "hall/HallPlayerLevelDetail.h"
#include "hall/HallSettings.h"
#include "hall/HallSignIn.h"
#include "hall/HallWidgets.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::Hall {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

const ZRKit::UI::Theme& T() {
    return ZRKit::UI::Theme::Get();
}

// The hall's popups stand a little above the middle, under a ribbon with its own shadow, with
// the red close button.
Global::PopupFrameLook HallLook(Vec2 size, const char* titleKey) {
    // Designated initializers must keep the order in which the struct declares its fields, and a
    // field left out takes its default. The builders below dereference the frame's close button,
    // so the look has to ask for one.
    return {.size = size,
            .lift = 20,
            .titleKey = titleKey,
            .titleBoost = 4,
            .titleOutline = 2,
            .titleInset = 0,
            .shadow = Global::PopupShadow::Soft,
            .ribbonShadow = true,
            .close = Global::PopupClose::Red,
            .closeInset = 18};
}

// A caption showing a term, in a pill of `fill`.
GameObject& TermPill(GameObject& parent, const std::string& name, const std::string& key, Vec2 size,
                     Vec2 at, Color fill, Color outline) {
    // Half the height as corner radius makes the ends round: a pill 36 high gets a radius of 18.
    engine::Image& pill = ui::Panel(parent, name, size, at, fill, size.y / 2);
    pill.raycastTarget = false;
    engine::Text& text =
        Caption(pill.gameObject(), "Text", "", static_cast<float>(T().font.caption), outline, size);
    engine::LocalizedText::Attach(text, key);
    return pill.gameObject();
}

// ---- the sign-in ----

constexpr Vec2 SignInSize{660, 960};
// The three sizes belong together: a pitch of 206 leaves 16 between cells 190 wide, and the last
// cell spans the full row, 3 * 190 + 2 * 16 = 602. Change one and the others must follow.
constexpr Vec2 DayCell{190, 236};
constexpr float DayPitch = 206;
constexpr Vec2 LastDayCell{602, 196};
constexpr Color ClaimedOutline{0.18f, 0.45f, 0.2f, 1};  // a deep green round "claimed"

// The index counts from 0 while the name and the caption count from 1, so index 0 makes "Day1".
// The cell is built with the parts for every state at once: three pills and the received mark.
void BuildDayCell(GameObject& days, int index, Vec2 size, Vec2 at) {
    const auto& p = T().palette;
    GameObject& cell = ui::Element(days, "Day" + std::to_string(index + 1), size, at);
    engine::Image& bg = ui::Panel(cell, "Image_Bg", size, {}, Color::White(), 0);
    bg.raycastTarget = false;
    // The two cell shapes have different proportions, so the background is stretched to fill each
    // of them.
    bg.preserveAspect = false;
    // Twice the normal width is the limit: 602 is above 380 and gets the wide arrangement with
    // icon and number side by side, while 190 is not and stacks them.
    const bool wide = size.x > DayCell.x * 2;
    engine::Text& day = Caption(cell, "Text_Day", "", static_cast<float>(T().font.body), p.exp,
                                {size.x - 12, 40}, {0, size.y / 2 - 28});
    engine::LocalizedText::Attach(day, "signin.day", {{"day", std::to_string(index + 1)}});
    const float iconSize = wide ? 110 : 96;
    const Vec2 iconAt = wide ? Vec2{-120, -4} : Vec2{0, 14};
    ui::Element(cell, "Image_Icon", {iconSize, iconSize}, iconAt)
        .AddComponent<engine::Image>()
        .raycastTarget = false;
    engine::Text& num = ui::Label(cell, "Text_Num", "", static_cast<float>(T().font.body) + 2,
                                  p.textDark, {size.x, 40}, wide ? Vec2{40, -4} : Vec2{0, -54});
    num.bold = true;
    num.raycastTarget = false;
    const Vec2 pill{wide ? 220.0f : size.x - 30, 36};
    // The centre sits 26 above the cell's lower edge, which leaves 8 below a pill 36 high. All
    // three pills share this place, so they are meant to be shown one at a time.
    const Vec2 pillAt{0, -size.y / 2 + 26};
    TermPill(cell, "Image_Desc1", "signin.cell.waiting", pill, pillAt, p.panelAlt, p.exp);
    TermPill(cell, "Image_Desc2", "signin.cell.today", pill, pillAt, p.accent, p.accentDark);
    // A day already claimed says so instead of offering to sign in.
    TermPill(cell, "Image_Desc3", "signin.cell.claimed", pill, pillAt, p.good, ClaimedOutline);
    ui::Emoji(cell, "Image_Received", "✅", wide ? 72 : 60, {size.x / 2 - 26, size.y / 2 - 26});
}

}  // namespace

HallSignIn& BuildHallSignIn(GameObject& popupRoot) {
    Global::PopupFrame w =
        Global::BuildPopupFrame(popupRoot, "HallSignIn", HallLook(SignInSize, "signin.title"));
    HallSignIn& signIn = w.root->AddComponent<HallSignIn>();
    GameObject& days = ui::Element(*w.panel, "Days", {SignInSize.x - 40, 760}, {0, 40});
    for (int i = 0; i < 6; ++i) {
        // The remainder picks the column and the comparison the row: i = 4 gives 4 % 3 - 1 = 0, so
        // x = 0 and y = 2, the middle of the second row. The rows are 248 apart, 12 more than a
        // cell's height.
        const float x = static_cast<float>(i % 3 - 1) * DayPitch;
        const float y = i < 3 ? 250.0f : 2.0f;
        BuildDayCell(days, i, DayCell, {x, y});
    }
    // The second row ends at 2 - 118 = -116 and this cell starts at -226 + 98 = -128, which keeps
    // the same gap of 12.
    BuildDayCell(days, 6, LastDayCell, {0, -226});
    signIn._dayUiPanel = &days;

    const Vec2 button{270, 96};
    const float y = -SignInSize.y / 2 + 92;
    // Two buttons 270 wide at -148 and 148 leave 26 between them.
    engine::Button& claim =
        Global::BuildButton(*w.panel, "BtnSignIn", "", button, {-148, y}, Global::OrangeButton());
    // Relies on the button builder making a child "Label" with a text; the result is used without
    // a test, here and for the other buttons.
    engine::LocalizedText::Attach(*claim.gameObject().Find("Label")->GetComponent<engine::Text>(),
                                  "signin.button.claim");
    Global::CommonAdButton& ad = Global::BuildAdButton(*w.panel, "BtnAd", "", button, {148, y});
    engine::LocalizedText::Attach(*ad.gameObject().Find("Label")->GetComponent<engine::Text>(),
                                  "signin.button.double");
    signIn._btnSignIn = claim;
    // The button and the ad component sit on the same object; the popup gets a reference to each.
    signIn._btnAd = ad.gameObject().GetComponent<engine::Button>();
    signIn._adButton = ad;
    OnClick(claim, signIn, &HallSignIn::OnSignIn);
    OnClick(*w.close, signIn, &HallSignIn::OnClose);
    // The claim button is marked on its parent object, the close button on its own.
    Global::MarkGuideTarget(*claim.gameObject().parent(), Global::GuideTargetKeys::SignInClaim);
    Global::MarkGuideTarget(w.close->gameObject(), Global::GuideTargetKeys::SignInClose);
    return signIn;
}

// ---- the level rewards ----

namespace {

constexpr Vec2 LevelSize{620, 700};
constexpr Vec2 RewardCell{128, 164};

// The child names are a contract with HallPlayerLevelDetail::BuildCell, which finds the parts by
// them and silently skips a part it does not find. No position is given, because the list's layout
// places the cells.
GameObject& BuildRewardCell(GameObject& list) {
    const auto& p = T().palette;
    GameObject& cell = ui::Element(list, "Cell", RewardCell);
    ui::Panel(cell, "Bg", RewardCell, {}, p.panelAlt, T().radius.medium).raycastTarget = false;
    ui::Element(cell, "Image_Icon", {76, 76}, {0, 8}).AddComponent<engine::Image>().raycastTarget =
        false;
    engine::Text& name = ui::Label(cell, "Text_Name", "", static_cast<float>(T().font.caption),
                                   p.textMuted, {RewardCell.x - 8, 30}, {0, 62});
    name.raycastTarget = false;
    engine::Text& num = ui::Label(cell, "Text_Num", "", static_cast<float>(T().font.body),
                                  p.textDark, {RewardCell.x, 36}, {0, -50});
    num.bold = true;
    num.raycastTarget = false;
    return cell;
}

}  // namespace

HallPlayerLevelDetail& BuildHallPlayerLevelDetail(GameObject& popupRoot) {
    const auto& p = T().palette;
    Global::PopupFrame w = Global::BuildPopupFrame(popupRoot, "HallPlayerLevelDetail",
                                                   HallLook(LevelSize, "level.title"));
    auto& detail = w.root->AddComponent<HallPlayerLevelDetail>();

    engine::Image& star = ui::Emoji(*w.panel, "Star", "⭐", 150, {0, 180});
    // A child of the star, so the number moves with it.
    engine::Text& level =
        Caption(star.gameObject(), "Text_Level", "", 54, p.accentDark, {150, 150}, {0, -6});
    detail._textLevel = level;

    const Vec2 track{440, 36};
    engine::Image& bg = ui::Panel(*w.panel, "ExpTrack", track, {0, 70}, p.panelAlt, track.y / 2);
    bg.raycastTarget = false;
    // As large as the track; the popup shows progress by changing the fill amount, not the width.
    engine::Image& fill = ui::Panel(bg.gameObject(), "ExpFill", track, {}, p.exp, track.y / 2);
    fill.shape.fillMethod = engine::FillMethod::Horizontal;
    fill.raycastTarget = false;
    detail._imgExpProgress = fill;
    detail._textExp =
        Caption(bg.gameObject(), "Text_Exp", "", static_cast<float>(T().font.body), p.exp, track);

    engine::Text& heading =
        ui::Label(*w.panel, "RewardsTitle", "", static_cast<float>(T().font.body), p.textMuted,
                  {500, 40}, {0, 14});
    heading.raycastTarget = false;
    engine::LocalizedText::Attach(heading, "level.rewards");
    GameObject& list = ui::Element(*w.panel, "Rewards", {LevelSize.x - 40, RewardCell.y}, {0, -90});
    auto& row = list.AddComponent<engine::HorizontalLayout>();
    // Four cells take 4 * 128 + 3 * 14 = 554 of the list's 580; a fifth would make 696 and run
    // past it.
    row.spacing = 14;
    row.childAlignment = engine::TextAnchor::MiddleCenter;
    detail._rewardList = &list;
    // Stored as a function and called once for each reward at every refresh, so it must not keep
    // anything from an earlier cell.
    detail._rewardCell = BuildRewardCell;

    const float y = -LevelSize.y / 2 + 84;
    engine::Button& up =
        Global::BuildButton(*w.panel, "BtnLevelUp", "", {300, 96}, {0, y}, Global::GreenButton());
    engine::LocalizedText::Attach(*up.gameObject().Find("Label")->GetComponent<engine::Text>(),
                                  "level.button.levelUp");
    detail._btnLevelUp = up;
    // The button's centre is at -350 + 84 = -266 and its top at -218. The note, 30 high and
    // centred at -200, ends at -215, just above it. The popup shows it only at the table's top.
    engine::Text& top =
        ui::Label(*w.panel, "Text_MaxLevel", "", static_cast<float>(T().font.caption), p.textMuted,
                  {500, 30}, {0, y + 66});
    top.raycastTarget = false;
    engine::LocalizedText::Attach(top, "level.maxLevel");
    detail._textMaxLevel = top;
    OnClick(up, detail, &HallPlayerLevelDetail::OnLevelUp);
    OnClick(*w.close, detail, &HallPlayerLevelDetail::OnClose);
    return detail;
}

// ---- the settings ----

HallSettings& BuildHallSettings(GameObject& popupRoot) {
    const auto& p = T().palette;
    const Vec2 size{600, 600};
    Global::PopupFrame w =
        Global::BuildPopupFrame(popupRoot, "HallSettings", HallLook(size, "settings.title"));
    auto& settings = w.root->AddComponent<HallSettings>();

    // Labels are 200 wide, centred at -170 and aligned left, so the rows begin at the same x,
    // -270. The lambda captures by reference and is only used inside this function.
    auto rowLabel = [&](const char* name, const char* key, float y) {
        engine::Text& t = ui::Label(*w.panel, name, "", static_cast<float>(T().font.heading),
                                    p.textDark, {200, 60}, {-170, y});
        t.alignment = engine::TextAnchor::MiddleLeft;
        t.raycastTarget = false;
        engine::LocalizedText::Attach(t, key);
    };
    rowLabel("LanguageLabel", "settings.language", 150);
    // The language names are written in their own language, so either is found whatever is
    // shown now. Both sit inside the window, the right one ending with the sound button.
    engine::Button& zh = Global::BuildButton(*w.panel, "BtnChinese", "中文", {140, 80}, {21, 150},
                                             Global::OrangeButton());
    // Its right end is 171 + 70 = 241, the same as the sound button's 141 + 100. The Chinese
    // button ends at 91 and this one starts at 101, so a wider button would close the gap of 10.
    engine::Button& en = Global::BuildButton(*w.panel, "BtnEnglish", "English", {140, 80},
                                             {171, 150}, Global::OrangeButton());
    rowLabel("SoundLabel", "settings.sound", 10);
    engine::Button& sound =
        Global::BuildButton(*w.panel, "BtnSound", "", {200, 80}, {141, 10}, Global::GreenButton());
    settings._btnChinese = zh;
    settings._btnEnglish = en;
    settings._btnSound = sound;
    // No term is attached to this label here; the popup receives the text itself and can write to
    // it. The version text below is handed over empty in the same way.
    settings._textSound = sound.gameObject().Find("Label")->GetComponent<engine::Text>();
    engine::Text& version =
        ui::Label(*w.panel, "Text_Version", "", static_cast<float>(T().font.caption), p.textMuted,
                  {500, 40}, {0, -140});
    version.raycastTarget = false;
    settings._textVersion = version;
    engine::Button& done =
        Global::BuildButton(*w.panel, "BtnDone", "", {260, 90}, {0, -220}, Global::GreenButton());
    engine::LocalizedText::Attach(*done.gameObject().Find("Label")->GetComponent<engine::Text>(),
                                  "settings.button.done");
    OnClick(zh, settings, &HallSettings::OnChinese);
    OnClick(en, settings, &HallSettings::OnEnglish);
    OnClick(sound, settings, &HallSettings::OnToggleSound);
    // Done and the close button share one handler, so both ways out behave alike.
    OnClick(done, settings, &HallSettings::OnClose);
    OnClick(*w.close, settings, &HallSettings::OnClose);
    return settings;
}

// The hall's three references are assigned here, so anything that opens these popups through the
// hall has to run afterwards. The popups share one root and are added in this order.
void BuildHallPopups(GameObject& popupRoot, HallCtl& hall) {
    hall.signIn = BuildHallSignIn(popupRoot);
    hall.levelDetail = BuildHallPlayerLevelDetail(popupRoot);
    hall.settings = BuildHallSettings(popupRoot);
}

}  // namespace Game::Logics::Hall
