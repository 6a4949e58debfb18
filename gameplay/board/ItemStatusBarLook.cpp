/*
 * Builds the status bar's object tree in code, then links it to the GameItemStatusBar component
 * that reacts to its buttons. BuildItemStatusBar works on an inactive root: first the shadow,
 * card, framed picture and texts, then the buttons and the tip, last the component with its fields
 * and click handlers, after which the root is switched on. PriceButton and Localize share the
 * child name "Text_Op": the first gives it to the caption and the second finds the caption by it,
 * so Localize has to run second.
 */
#include "gameplay/board/ItemStatusBarLook.h"

#include <string>

#include "engine/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiBuild.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/GameItemStatusBar.h"
#include "global/CommonBuild.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::Gameplay {
namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;

constexpr Vec2 CardSize{696, 184};
constexpr float ButtonHeight = 64;
// With buttons 64 high the row spans -84 to -20, which leaves 8 above the card's lower edge at
// -92.
constexpr float ButtonRow = -52;  // the buttons' centre line, from the card's centre
// The frame, 136 wide, then spans -330 to -194, clear of the texts that start at -180.
constexpr float IconX = -262;
constexpr float TextLeft = -180;  // where the name and description start
constexpr float TextWidth = 508;
constexpr int IconPixels = 192;

engine::SpritePtr EmojiSprite(const char* emoji) {
    return engine::Engine::Current().Service<engine::TextSystem>().Emoji(emoji, IconPixels);
}

std::string Term(const char* key) {
    return engine::Localization::Get().Text(key);
}

// The button's caption "Text_Op" follows the language.
void Localize(GameObject& button, const char* key) {
    for (const auto& child : button.children())
        if (child->name == "Text_Op")
            if (auto* t = child->GetComponent<engine::Text>())
                engine::LocalizedText::Attach(*t, key);
}

engine::Text& Caption(GameObject& parent, const std::string& name, const std::string& text,
                      float size, Vec2 box, Vec2 at, engine::Color outline) {
    engine::Text& t = ui::Label(parent, name, text, size, engine::Color::White(), box, at);
    t.bold = true;
    t.outline = 2;
    t.outlineColor = outline;
    t.raycastTarget = false;
    t.wrap = false;
    return t;
}

// A gradient button with a caption on the left and an icon with an amount ("Text_Currency")
// on the right; the caption's object is named `captionName`.
Global::CommonCurrencyButton& PriceButton(GameObject& card, const std::string& name,
                                          const std::string& caption, const char* captionName,
                                          float width, const Global::ButtonLook& look,
                                          const char* iconEmoji) {
    engine::Button& button =
        Global::BuildButton(card, name, caption, {width, ButtonHeight}, {0, ButtonRow}, look);
    GameObject& face = button.gameObject();
    // The caption made by BuildButton is found by its name "Label" and moved aside. For a width of
    // 172 it becomes 86 wide around -34.4, so its box ends at 8.6; the icon is centred at 20.64,
    // and the amount's box runs from about 31 to 82.6, inside the button's half width of 86.
    if (GameObject* label = face.Find("Label")) {
        label->name = captionName;
        label->rect.size = {width * 0.5f, ButtonHeight};
        label->transform.localPosition.x = -width * 0.2f;
        if (auto* t = label->GetComponent<engine::Text>()) {
            t->fontSize = 26;
            t->wrap = false;
        }
    }
    engine::Image& icon = ui::Emoji(face, "Icon", iconEmoji, 30, {width * 0.12f, 1});
    Caption(face, "Text_Currency", "", 26, {width * 0.3f, ButtonHeight}, {width * 0.33f, 0},
            look.outline)
        .alignment = engine::TextAnchor::MiddleLeft;
    // Sits on the button's own object, which lets OnClick reach the Button from this component.
    auto& currency = face.AddComponent<Global::CommonCurrencyButton>();
    currency.icon = &icon;
    currency._currencyTypeSprites = {EmojiSprite("🪙"), EmojiSprite("💎")};
    return currency;
}

// Runs a member function of the bar on a click of the Button that shares the object of `on`;
// without a Button there, nothing is wired. The listener keeps a Ref and asks it at each click, so
// once the Ref gives nothing, the click does nothing.
template <class Handler>
void OnClick(engine::Component& on, GameItemStatusBar& bar, Handler handler) {
    if (auto* button = on.gameObject().GetComponent<engine::Button>()) {
        engine::Ref<GameItemStatusBar> self(&bar);
        button->onClick.AddListener([self, handler] {
            if (auto* b = self.Get()) (b->*handler)();
        });
    }
}

}  // namespace

GameItemStatusBar& BuildItemStatusBar(GameObject& parent, Vec2 position) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const auto& p = theme.palette;
    GameObject& root = ui::Element(parent, "ItemStatusBar", CardSize, position);
    root.SetActive(false);

    engine::Image& shadow =
        ui::Panel(root, "Shadow", CardSize, theme.shadow.offset, p.shadow, theme.radius.large);
    shadow.shape.softness = theme.shadow.blur;
    shadow.raycastTarget = false;
    engine::Image& cardImage = ui::Panel(root, "Card", CardSize, {}, p.panel, theme.radius.large);
    GameObject& card = cardImage.gameObject();
    // Inset by 3 on each side, with a radius smaller by the same 3, so its corners stay concentric
    // with the card's.
    engine::Image& rim = ui::Panel(card, "Rim", {CardSize.x - 6, CardSize.y - 6}, {}, p.panelBorder,
                                   theme.radius.large - 3);
    rim.shape.thickness = 3;
    rim.raycastTarget = false;

    // The item's picture in a round frame, with the info button on its shoulder.
    engine::Image& frame = ui::Panel(card, "IconFrame", {136, 136}, {IconX, 0}, p.panelAlt, 68);
    frame.Circle();
    frame.raycastTarget = false;
    engine::Image& frameRim =
        ui::Panel(frame.gameObject(), "Rim", {136, 136}, {}, p.panelBorder, 68);
    frameRim.Circle();
    frameRim.shape.thickness = 3;
    frameRim.raycastTarget = false;
    engine::Image& icon = ui::Emoji(frame.gameObject(), "Icon", "🔍", 100);
    // The offset {50, 50} is about 70.7 from the frame's centre, against a frame radius of 68,
    // which puts the button right on the rim.
    engine::Image& infoBg =
        ui::Panel(frame.gameObject(), "BtnInfo", {46, 46}, {50, 50}, p.diamond, 23);
    infoBg.Circle();
    engine::Image& infoRim = ui::Panel(infoBg.gameObject(), "Rim", {46, 46}, {}, p.textLight, 23);
    infoRim.Circle();
    infoRim.shape.thickness = 3;
    infoRim.raycastTarget = false;
    Caption(infoBg.gameObject(), "Text", "i", 28, {46, 46}, {0, 1}, p.diamond);
    infoBg.gameObject().AddComponent<engine::Button>();

    // Text boxes are placed by their centre: -180 + 508 / 2 = 74 puts their left edge at -180 and
    // their right edge at 328.
    float textX = TextLeft + TextWidth / 2;
    engine::Text& name =
        ui::Label(card, "Text_Name", "", static_cast<float>(theme.font.heading) - 2, p.textDark,
                  {TextWidth, 44}, {textX, 54});
    name.bold = true;
    name.wrap = false;
    name.alignment = engine::TextAnchor::MiddleLeft;
    name.raycastTarget = false;
    // A name or a description too long for the card is drawn smaller, never cut.
    name.minFontSize = name.fontSize * 0.6f;
    engine::Text& desc =
        ui::Label(card, "Text_Desc", "", static_cast<float>(theme.font.caption) + 1, p.textMuted,
                  {TextWidth, 60}, {textX, 6});
    desc.alignment = engine::TextAnchor::UpperLeft;
    desc.raycastTarget = false;
    desc.minFontSize = desc.fontSize * 0.6f;

    // The buttons and the tip all get x 0 in the same row; this function neither spreads them out
    // nor chooses which of them show.
    auto& buy = PriceButton(card, "BtnBuy", Term(GameItemStatusBar::SellCaption), "Text_Op", 172,
                            Global::OrangeButton(), "🪙");
    auto& speed = PriceButton(card, "BtnSpeed", Term(GameItemStatusBar::SpeedUpCaption), "Text_Op",
                              156, Global::BlueButton(), "💎");
    auto& open = PriceButton(card, "BtnOpen", Term("board.button.open"), "Text_Op", 172,
                             Global::GreenButton(), "⏱️");
    // Term translated the captions once, for the language at building time; these two are attached
    // so that they change with it.
    Localize(speed.gameObject(), GameItemStatusBar::SpeedUpCaption);
    Localize(open.gameObject(), "board.button.open");
    Global::CommonAdButton& ad =
        Global::BuildAdButton(card, "BtnAd", Term(GameItemStatusBar::SpeedUpCaption),
                              {150, ButtonHeight}, {0, ButtonRow});
    // Stays null when the ad button has no "Label" child or that child has no Text; the bar is
    // given the pointer either way.
    engine::Text* adTitle = nullptr;
    if (GameObject* label = ad.gameObject().Find("Label")) {
        adTitle = label->GetComponent<engine::Text>();
        if (adTitle) adTitle->fontSize = 26;
    }

    engine::Image& tip = ui::Panel(card, "OpenTip", {300, 52}, {0, ButtonRow}, p.panelAlt, 26);
    tip.raycastTarget = false;
    engine::Text& tipText = ui::Label(tip.gameObject(), "Text", "", 24, p.textMuted, {300, 52});
    tipText.raycastTarget = false;
    engine::LocalizedText::Attach(tipText, "board.openingElsewhere");

    auto& bar = root.AddComponent<GameItemStatusBar>();
    // The board is looked up on `parent` itself, so the bar has to be built directly under the
    // object that carries the GameBoard.
    bar._board = parent.GetComponent<GameBoard>();
    bar._textName = &name;
    bar._textDesc = &desc;
    bar._textAdTitle = adTitle;
    bar._btnBuy = &buy;
    bar._btnSpeed = &speed;
    bar._btnOpen = &open;
    bar._btnAdSpeedUp = &ad;
    bar._openTip = &tip.gameObject();
    bar._btnInfo = &infoBg.gameObject();
    bar._icon = &icon;
    // Keeps the magnifier picture set at building, so it must be read before anything changes the
    // icon.
    bar._defaultSprite = icon.sprite;
    OnClick(buy, bar, &GameItemStatusBar::OnSale);
    OnClick(speed, bar, &GameItemStatusBar::OnSpeedUp);
    OnClick(open, bar, &GameItemStatusBar::OnOpenItem);
    OnClick(infoBg, bar, &GameItemStatusBar::OnShowToolbox);
    root.SetActive(true);
    return bar;
}

}  // namespace Game::Logics::Gameplay
