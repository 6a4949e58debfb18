/*
 * Builds the object trees of the shop screen, its two kinds of card and the free-ad choice popup,
 * and stores references to the parts in the logic components that drive them. Shared helpers make
 * the card faces, ribbons, refresh controls and close button. The screen does not create cards
 * itself: it gives the shop two factories to call with the list's content as container. Button
 * clicks and finished ads are routed to methods of those components, with the ad listeners
 * checking that their target still exists.
 */
#include "shop/GameShopScreen.h"

#include "engine/ui/LinearLayout.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiBuild.h"
#include "global/CommonBuild.h"
#include "global/PopupFrame.h"
#include "kit/ui/Theme.h"
#include "kit/widgets/ZRButton.h"
#include "shop/GameShop.h"
#include "shop/GameShopAdFreeMore.h"
#include "shop/GameShopCategoryCell.h"
#include "shop/GameShopFreeAdCell.h"
#include "shop/GameShopPurchase.h"
#include "shop/ShopLook.h"
#include "shop/ShopWidgets.h"

namespace Game::Logics::Shop {
namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;
using namespace ShopLook;

const ZRKit::UI::ThemePalette& Palette() {
    return ZRKit::UI::Theme::Get().palette;
}

// The rounded face of a card with its shadow, sized later by the card.
void CardFace(GameObject& root, Vec2 size, engine::Color top, engine::Color bottom) {
    const auto& p = Palette();
    // The shadow is created before the face so that the face covers it, leaving the 8 units below
    // the card visible. Neither takes touches, which lets a drag that starts on a card reach the
    // list behind it.
    ui::Panel(root, "Shadow", size, {0, -8}, p.shadow, 30).raycastTarget = false;
    engine::Image& face = ui::Panel(root, "Face", size, {}, top, 30);
    face.VerticalGradient(top, bottom);
    face.raycastTarget = false;
}

// A coloured ribbon with a bold white title.
engine::Text& Ribbon(GameObject& parent, const std::string& name, Vec2 size, Vec2 at,
                     engine::Color top, engine::Color bottom, engine::Color outline,
                     float fontSize) {
    // A corner radius of half the height gives fully round ends: 30 for the 60 unit card ribbon,
    // 35 for the 70 unit screen title.
    engine::Image& ribbon = ui::Panel(parent, name, size, at, top, size.y / 2);
    ribbon.VerticalGradient(top, bottom);
    ribbon.raycastTarget = false;
    // The text box is 20 units narrower than the ribbon, which keeps long titles off the round
    // ends.
    return ShopText(ribbon.gameObject(), "Text_Name", "", fontSize, engine::Color::White(),
                    {size.x - 20, size.y}, {}, 3, outline);
}

// Puts two ways to refresh side by side, diamonds on the right and an ad on the left. The paid
// button spans -3 to 147 and the ad button -181 to -11, so 8 units separate them; widening either
// one means moving it too.
void RefreshPanel(GameObject& header, GameShopCategoryCell& cell) {
    GameObject& panel = ui::Element(header, "RefreshPanel", {340, 70}, {160, -60});
    engine::Button& refresh = Global::BuildButton(panel, "BtnRefresh", "", RefreshButtonSize,
                                                  {72, 0}, Global::BlueButton());
    GameObject& face = refresh.gameObject();
    ui::Emoji(face, "Icon", "💎", 30, {-RefreshButtonSize.x * 0.3f, 1}).raycastTarget = false;
    // The button's own caption is reused for the price, which the cell fills in through
    // _textPrice. The word for refreshing is therefore a second text, attached to its term below.
    // From left to right the face reads icon, price, word, at -45, -8 and 45.
    if (GameObject* label = face.Find("Label")) {
        label->name = "Text_Price";
        label->rect.size = {60, RefreshButtonSize.y};
        label->transform.localPosition.x = -8;
        if (auto* t = label->GetComponent<engine::Text>()) {
            t->fontSize = 26;
            cell._textPrice = t;
        }
    }
    engine::LocalizedText::Attach(
        ShopText(face, "Text_Refresh", "", 22, engine::Color::White(), {60, 40},
                 {RefreshButtonSize.x * 0.3f, 0}, 2, Global::BlueButton().outline),
        "shop.refresh");
    face.AddComponent<ZRKit::ZRButton>()._isOpenClickAnim = true;
    OnClick(refresh, cell, &GameShopCategoryCell::OnRefresh);
    cell._btnRefresh = ButtonHolder(&refresh);

    Global::CommonAdButton& ad =
        Global::BuildAdButton(panel, "BtnAdRefresh", "", {170, 60}, {-96, 0});
    Global::LocalizeLabel(ad, "shop.refresh.free");
    if (GameObject* label = ad.gameObject().Find("Label"))
        if (auto* t = label->GetComponent<engine::Text>()) t->fontSize = 22;
    // A card may be gone by the time its ad ends, so the listener tests the reference before
    // calling the cell.
    engine::Ref<GameShopCategoryCell> self(&cell);
    ad.onAdCompleted.AddListener([self] {
        if (self) self->OnAdRefresh();
    });
    cell._btnAdRefresh = &ad;
    cell._refreshPanel = &panel;
}

engine::Button& CloseButton(GameObject& parent, Vec2 at) {
    const auto& p = Palette();
    engine::Button& close =
        ui::TextButton(parent, "BtnClose", "✕", {CloseSize, CloseSize}, at, p.bad);
    GameObject& face = close.gameObject();
    if (auto* img = face.GetComponent<engine::Image>()) img->Circle();
    // With a thickness set, the circle is drawn as a ring of 4 units, so the red face and the
    // cross stay visible inside it. It ignores touches, leaving them to the button underneath.
    engine::Image& rim = ui::Panel(face, "Rim", {CloseSize, CloseSize}, {}, p.textLight);
    rim.Circle();
    rim.shape.thickness = 4;
    rim.raycastTarget = false;
    if (GameObject* label = face.Find("Label"))
        if (auto* t = label->GetComponent<engine::Text>()) {
            t->fontSize = 34;
            t->bold = true;
        }
    face.AddComponent<ZRKit::ZRButton>()._isOpenClickAnim = true;
    return close;
}

}  // namespace

// Returns the card without any category data: the goods container is empty and the texts have no
// content, so the caller has to initialise the cell. The height of 420 is provisional, while the
// width is final.
GameShopCategoryCell& BuildCategoryCell(GameObject& container) {
    const auto& p = Palette();
    GameObject& root = ui::Element(container, "Category", {CardWidth, 420});
    CardFace(root, {CardWidth, 420}, p.panel, p.panelAlt);
    auto& cell = root.AddComponent<GameShopCategoryCell>();
    // Children of the header and of the goods hang from their top edge (y = 0).
    GameObject& header = ui::Element(root, "Header", {CardWidth, 0});
    // Offsets are measured down from the card's top edge. The ribbon covers -16 to -76 and the
    // clock row -79 to -113, which fits in the 118 units of HeaderHeight; a taller header row
    // needs that constant raised as well.
    cell._textName = &Ribbon(header, "Ribbon", {236, 60}, {-210, -46}, p.accentLight, p.accent,
                             p.accentDark, 30);
    GameObject& clock = ui::Element(header, "Clock", {236, 34}, {-210, -96});
    ui::Emoji(clock, "Icon", "⏰", 24, {-100, 0}).raycastTarget = false;
    engine::Text& time = ShopText(clock, "Text_Time", "", 22, p.textMuted, {200, 34}, {14, 0});
    // Left alignment keeps the time beside the clock icon whatever its length. The text box starts
    // at -86, just right of the 24 unit icon centred at -100.
    time.alignment = engine::TextAnchor::MiddleLeft;
    cell._refreshTime = &time;
    RefreshPanel(header, cell);
    GameObject& goods = ui::Element(root, "Goods", {CardWidth, 0});
    cell._cellContainer = &goods;
    return cell;
}

// Unlike the category card this one has a fixed height, so its parts are placed from the card's
// centre instead of from its top edge.
GameShopFreeAdCell& BuildFreeAdCell(GameObject& container) {
    const auto& p = Palette();
    const Vec2 size{CardWidth, FreeAdHeight};
    GameObject& root = ui::Element(container, "FreeAd", size);
    CardFace(root, size, Hex("#fff1c2"), Hex("#ffd36b"));
    auto& cell = root.AddComponent<GameShopFreeAdCell>();
    engine::Image& halo = ui::Panel(root, "Halo", {170, 170}, {-235, -4}, Hex("#ffffff80"));
    halo.Circle();
    halo.raycastTarget = false;
    cell._imgShopIcon = &ui::Emoji(root, "Img_ShopIcon", "💰", 120, {-235, -4});
    cell._imgShopIcon->raycastTarget = false;
    cell._textCategoryTitle = &ShopText(root, "Text_Title", "", 32, engine::Color::White(),
                                        {300, 44}, {-30, 72}, 3, p.accentDark);

    GameObject& rewards = ui::Element(root, "RewardPanel", {300, 120}, {-30, -22});
    // Slot 0 is the left reward and slot 1 the right one, which carries the ad tag. The index is
    // also the position in _rewards, so swapping the sides here changes which reward the cell
    // shows under the tag.
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -75.0f : 75.0f;
        GameObject& slot = ui::Element(rewards, "Reward_" + std::to_string(i), {120, 120}, {x, 0});
        engine::Image& disc = ui::Panel(slot, "Disc", {104, 104}, {0, 6}, Hex("#ffffffb0"));
        disc.Circle();
        disc.raycastTarget = false;
        ui::Emoji(slot, "Image_Icon", "🪙", 58, {0, 14}).raycastTarget = false;
        ShopText(slot, "Text_Num", "", 30, engine::Color::White(), {120, 36}, {0, -34}, 3,
                 p.accentDark);
        if (i == 1) ui::Emoji(slot, "AdTag", "📺", 30, {44, 44}).raycastTarget = false;
        cell._rewards[static_cast<std::size_t>(i)] = &slot;
    }
    ShopText(rewards, "Or", "/", 34, p.textMuted, {30, 40}, {0, 8});

    Global::CommonAdButton& ad =
        Global::BuildAdButton(root, "BtnAd", "", FreeAdButtonSize, {220, -10});
    Global::LocalizeLabel(ad, "shop.freeAd.claim");
    engine::Ref<GameShopFreeAdCell> self(&cell);
    ad.onAdCompleted.AddListener([self] {
        if (self) self->OnAdCompleted();
    });
    cell._adButton = &ad;
    cell._rewardPanel = &rewards;
    // The tip shares the ad button's place: it spans 70 to 330 across and the button 116 to 324.
    // Showing both at once would make them overlap.
    engine::Text& tip = ShopText(root, "Text_TimeTip", "", 30, p.textDark, {260, 60}, {200, -10});
    cell._textTimeTip = &tip;
    return cell;
}

// Creation order matters for drawing: the background goes in first so that the title, close button
// and list appear over it. No cards exist when this returns, just the empty container and the
// factories.
GameShop& BuildShopScreen(GameObject& parent) {
    const auto& p = Palette();
    GameObject& root = ui::Stretched(parent, "Shop");
    auto& shop = root.AddComponent<GameShop>();
    engine::Image& background = ui::Stretched(root, "Background").AddComponent<engine::Image>();
    background.VerticalGradient(p.background, p.backgroundDeep);  // also stops taps below

    engine::Text& title =
        Ribbon(root, "Title", TitleSize, {0, TitleY}, p.accentLight, p.accent, p.accentDark, 38);
    engine::LocalizedText::Attach(title, "shop.title");
    OnClick(CloseButton(root, CloseAt), shop, &GameShop::OnClose);

    // The viewport runs from 474 down to -626, which leaves 13 units below the title ribbon. At
    // 700 wide it gives the 680 unit cards a margin of 10 on both sides.
    GameObject& view = ui::Element(root, "Scroll", ScrollSize, ScrollAt);
    // An invisible face over the whole viewport takes the finger and the wheel wherever no
    // button does (a card's header, the blank end of a row, the gaps between cards), so a drag
    // or a wheel notch anywhere on the list scrolls it.
    engine::Image& grip = view.AddComponent<engine::Image>();
    // The image is kept, though fully transparent, because it is what receives the touches.
    grip.color = engine::Color::Clear();
    GameObject& content = ui::Element(view, "Content", {ScrollSize.x, 100});
    // Anchor and pivot both sit at the top centre, so the content grows downwards as cards are
    // added and its first card stays at the top. The height of 100 is a placeholder that fitHeight
    // replaces with the height of the laid-out cards.
    content.rect.anchorMin = content.rect.anchorMax = {0.5f, 1};
    content.rect.pivot = {0.5f, 1};
    auto& list = view.AddComponent<engine::ScrollList>();
    list.content = &content;
    list.movementType = engine::ScrollMovement::Elastic;
    auto& layout = content.AddComponent<engine::VerticalLayout>();
    layout.spacing = CardSpacing;
    layout.padding = {0, 0, ListPadding, ListPadding * 3};
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    layout.fitHeight = true;

    shop._categoryContainer = &content;
    shop._scroll = &list;
    // Both factories return the common base type, so the shop can handle the two kinds of card
    // alike. They capture nothing and can be called long after this function has returned.
    shop._cellPrefab = [](GameObject& c) -> GameShopCategoryCellBase& {
        return BuildCategoryCell(c);
    };
    shop._freeAdCellPrefab = [](GameObject& c) -> GameShopCategoryCellBase& {
        return BuildFreeAdCell(c);
    };
    // The screen is hidden by scale and not by deactivating it, so whatever shows it has to bring
    // x and y back from 0. The z scale stays 1.
    root.transform.localScale = {0, 0, 1};
    return shop;
}

// Offers a choice between taking the current reward and watching one more ad for a larger one.
// OnReceived answers the first button and OnMore runs when the ad of the second is completed.
GameShopAdFreeMore& BuildShopAdFreeMore(GameObject& popupRoot) {
    const auto& p = Palette();
    GameObject& root = ui::Stretched(popupRoot, "ShopAdFreeMore");
    auto& popup = root.AddComponent<GameShopAdFreeMore>();
    // The dim is "Panel" (shown while the popup is open), the window "Panel/Window".
    Global::PopupFrame frame = Global::BuildPopupFrame(root, "Panel",
                                                       {.size = PopupSize,
                                                        .panelName = "Window",
                                                        .radius = 30,
                                                        .windowGradient = true,
                                                        .titleKey = "shop.freeMore.title",
                                                        .ribbonSize = {320, 72},
                                                        .ribbonDrop = 0,
                                                        .titleBoost = 0,
                                                        .titleInset = 20,
                                                        .titleWraps = true,
                                                        .titleShrink = 0.55f,
                                                        .shadow = Global::PopupShadow::Flat,
                                                        .border = false,
                                                        .close = Global::PopupClose::None});
    // The names cross here: the frame's root is the dim, called "Panel", and the frame's panel is
    // the window inside it. Contents go in the window.
    GameObject& panel = *frame.root;
    GameObject& window = *frame.panel;
    engine::Image& halo = ui::Panel(window, "Halo", {150, 150}, {0, 150}, Hex("#ffe9a8"));
    halo.Circle();
    halo.raycastTarget = false;
    popup._imgShopIcon = &ui::Emoji(window, "Img_ShopIcon", "💰", 110, {0, 150});

    // The table holds pointers to the popup's own fields, so the loop below fills the icon and
    // text of both columns directly. A new column needs its own pair of fields in the popup.
    struct Column {
        const char* name;
        float x;
        engine::Ref<engine::Image>* icon;
        engine::Ref<engine::Text>* text;
    } columns[] = {{"Cur", -130, &popup._imgIcon, &popup._textCur},
                   {"More", 130, &popup._imgMoreIcon, &popup._textMore}};
    // The boxes are 200 wide and centred at -130 and 130, which leaves a gap of 60 in the middle
    // for the 44 unit arrow.
    for (const Column& c : columns) {
        GameObject& box = ui::Element(window, c.name, {200, 130}, {c.x, -8});
        engine::Image& plate = ui::Panel(box, "Plate", {200, 130}, {}, p.panelAlt, 22);
        plate.raycastTarget = false;
        *c.icon = &ui::Emoji(box, "Img_Icon", "🪙", 60, {0, 22});
        *c.text = &ShopText(box, "Text_Num", "", 34, engine::Color::White(), {190, 44}, {0, -36}, 3,
                            p.accentDark);
    }
    ui::Emoji(window, "Arrow", "➡️", 44, {0, -8}).raycastTarget = false;
    engine::LocalizedText::Attach(
        ShopText(window, "Text_Hint", "", 24, p.textMuted, {500, 40}, {0, -108}),
        "shop.freeMore.hint");

    // The buttons use the same x as the columns, so taking stands under the current amount and the
    // ad under the larger one. They span -245 to -15 and 15 to 245, inside the window's 290 on
    // either side.
    engine::Button& take =
        Global::BuildButton(window, "BtnTake", "", {230, 84}, {-130, -196}, Global::OrangeButton());
    Global::LocalizeLabel(take, "shop.freeMore.take");
    OnClick(take, popup, &GameShopAdFreeMore::OnReceived);
    Global::CommonAdButton& more =
        Global::BuildAdButton(window, "BtnMore", "", {230, 84}, {130, -196});
    Global::LocalizeLabel(more, "shop.freeMore.more");
    more.onAdCompleted.AddListener([self = engine::Ref<GameShopAdFreeMore>(&popup)] {
        if (self) self->OnMore();
    });
    popup._adButton = &more;
    // The popup is given the dim and not the window, so hiding _panel removes both together while
    // the root with the logic stays.
    popup._panel = &panel;
    return popup;
}

}  // namespace Game::Logics::Shop
