/*
 * Builds the hall's object tree in code and connects it to a single HallCtl. BuildHallScreen
 * creates the root with its controller, then the full-screen layers for the map, the hall buttons,
 * the board view's buttons and the status bar. The two button builders fill their layers and bind
 * clicks to HallCtl methods, and the finished objects are then stored in the controller's fields.
 * Both sets of buttons exist from the start; scale decides which view is seen.
 */
#include "hall/HallScreen.h"

#include "engine/i18n/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiBuild.h"
#include "global/CommonBuild.h"
#include "global/GuideMarker.h"
#include "global/GuideTargetKeys.h"
#include "hall/HallCtl.h"
#include "hall/HallDailyOrderBoard.h"
#include "hall/HallLook.h"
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
namespace Keys = Global::GuideTargetKeys;

// Gives the text in the language in force at the moment of the call. A later language switch
// reaches a caption only through the key that Localize attaches to it.
std::string Term(std::string_view key) {
    return engine::Localization::Get().Text(key);
}

// A gradient pill button with an emoji before its caption; the caption's text is `fontSize`.
engine::Button& IconPill(GameObject& panel, const std::string& name, const char* emoji,
                         const std::string& caption, Vec2 size, Vec2 at, float fontSize,
                         const Global::ButtonLook& look) {
    engine::Button& button = Global::BuildButton(panel, name, caption, size, at, look);
    GameObject& face = button.gameObject();
    // All icon measures follow the pill's height. At a height of 100 the icon is 54 wide, its
    // centre lies 62 from the left edge, and the caption shifts right by 24.3 to make room for it.
    const float icon = size.y * 0.54f;
    if (GameObject* label = face.Find("Label")) {
        label->transform.localPosition.x = icon * 0.45f;
        if (auto* t = label->GetComponent<engine::Text>()) t->fontSize = fontSize;
    }
    // The icon lies over the button, so it is taken out of hit testing and a tap on it still
    // counts for the button.
    ui::Emoji(face, "Icon", emoji, icon, {-size.x / 2 + size.y * 0.62f, 2}).raycastTarget = false;
    face.AddComponent<ZRKit::ZRButton>()._isOpenClickAnim = true;
    return button;
}

// The caption at `path` under `button` follows the language.
void Localize(GameObject& button, const char* path, const char* key) {
    if (GameObject* o = button.Find(path))
        if (auto* t = o->GetComponent<engine::Text>()) engine::LocalizedText::Attach(*t, key);
}

// The red dot on the sign-in button's shoulder.
GameObject& SignInDot(GameObject& button) {
    const auto& p = ZRKit::UI::Theme::Get().palette;
    // The offset is from the button's centre, the same right and up: a button of 100 would put the
    // dot at (34, 34).
    const float at = HallButtonSize * 0.34f;
    engine::Image& dot = ui::Panel(button, "SignInTip", {26, 26}, {at, at}, p.bad, 13);
    dot.Circle();
    dot.raycastTarget = false;
    // The rim is a child of the dot, so switching the returned object on or off takes both along.
    engine::Image& rim = ui::Panel(dot.gameObject(), "Rim", {26, 26}, {}, p.textLight, 13);
    rim.Circle();
    rim.shape.thickness = 3;
    rim.raycastTarget = false;
    return dot.gameObject();
}

void BuildHallButtons(GameObject& panel, HallCtl& hall) {
    const auto& p = ZRKit::UI::Theme::Get().palette;
    engine::Button& board = IconPill(panel, Keys::BtnBoard, "🧩", Term("hall.button.board"),
                                     PlayButtonSize, PlayButtonAt, 40, Global::OrangeButton());
    Localize(board.gameObject(), "Label", "hall.button.board");
    OnClick(board, hall, &HallCtl::OnShowBoard);
    // The guide marks the button's parent here, while the round buttons below are marked
    // themselves.
    Global::MarkGuideTarget(*board.gameObject().parent(), Keys::BtnBoard);  // the whole pill
    // One row per round button, laid out left to right in this order. The name serves both as the
    // object's name and as the guide key.
    struct Entry {
        const char* name;  // also the tutorial's key of the button
        const char* emoji;
        const char* caption;
        Color face;
        void (HallCtl::*handler)();
    } entries[] = {
        {Keys::BtnShop, "🛒", "hall.button.shop", p.accentLight, &HallCtl::OnShop},
        {Keys::BtnInventory, "🎒", "hall.button.bag", p.gold, &HallCtl::OnInventory},
        {Keys::BtnTodo, "📋", "hall.button.todo", p.good, &HallCtl::OnTodo},
        {Keys::BtnCatManual, "🐱", "hall.button.catManual", p.diamond, &HallCtl::OnCatManual},
        {Keys::BtnSignIn, "📅", "hall.button.signIn", p.exp, &HallCtl::OnShowSignIn},
    };
    // Five buttons centred on x = 0 stand at -2, -1, 0, 1 and 2 pitches. Adding or removing a row
    // needs a new start value, or the row sits off centre.
    float x = -2 * HallButtonPitch;
    for (const Entry& e : entries) {
        engine::Button& button = RoundButton(panel, e.name, e.emoji, Term(e.caption),
                                             HallButtonSize, {x, HallRowY}, e.face);
        Localize(button.gameObject(), "CaptionBg/Caption", e.caption);
        OnClick(button, hall, e.handler);
        Global::MarkGuideTarget(button.gameObject(), e.name);
        x += HallButtonPitch;
    }
    // The settings gear sits in the room's top-right corner, under the status bar.
    OnClick(RoundButton(panel, "BtnSettings", "⚙️", "", SettingsButtonSize, SettingsButtonAt,
                        p.panelAlt),
            hall, &HallCtl::OnSettings);
    // These lookups need the loop to have run, and need the key constants to hold the same names
    // as the literals. The sign-in button has to be found, as its result is dereferenced.
    hall._btnShop = panel.Find("BtnShop");
    hall._btnShopShadow = panel.Find("BtnShopShadow");
    hall._imgSignInTip = &SignInDot(*panel.Find("BtnSignIn"));
    BuildHallDailyOrderBoard(panel);
}

void BuildGameButtons(GameObject& panel, HallCtl& hall) {
    engine::Button& back = IconPill(panel, Keys::BtnBack, "🏠", Term("hall.button.back"),
                                    BackButtonSize, BackButtonAt, 28, Global::OrangeButton());
    Localize(back.gameObject(), "Label", "hall.button.back");
    OnClick(back, hall, &HallCtl::OnBack);
    Global::MarkGuideTarget(*back.gameObject().parent(), Keys::BtnBack);  // the whole pill
}

}  // namespace

HallCtl& BuildHallScreen(GameObject& uiRoot, GameObject& board,
                         Global::CommonTranslation& translation, Global::CommonTip& tip) {
    GameObject& root = ui::Stretched(uiRoot, "Hall");
    // The controller is added before any button is built because the click handlers bind to it.
    auto& hall = root.AddComponent<HallCtl>();
    GameObject& map = ui::Stretched(root, "MapView");  // the map of rooms mounts here
    GameObject& hallButtons = ui::Stretched(root, "HallButtons");
    BuildHallButtons(hallButtons, hall);
    GameObject& gameButtons = ui::Stretched(root, "GameButtons");
    BuildGameButtons(gameButtons, hall);
    GameObject& basicUi = ui::Stretched(root, "BasicUi");

    hall._boardPanel = &board;
    hall.translation = &translation;
    hall._hallButtonsPanel = &hallButtons;
    hall._gameButtonsPanel = &gameButtons;
    hall._mapView = &map;
    hall._basicUi = &basicUi;
    // This only builds the bar. Its event listeners and countdown start in HallStatusBar::Init.
    hall.statusBar = &BuildHallStatusBar(basicUi);
    hall._commonTip = &tip;
    // The game opens on the hall view.
    board.transform.localScale = {0, 0, 1};
    // Zero x and y scale hides the board and its buttons while leaving both objects active; the
    // hall buttons keep their normal scale.
    gameButtons.transform.localScale = {0, 0, 1};
    return hall;
}

}  // namespace Game::Logics::Hall
