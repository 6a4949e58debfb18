// The look of a goods cell: a rounded tile with the item or currency on top, the units left
// under it and the buy control along the bottom.
#include "engine/ui/UiBuild.h"
#include "global/CommonBuild.h"
#include "kit/ui/Theme.h"
#include "kit/widgets/ZRButton.h"
#include "shop/GameShopAdPurchase.h"
#include "shop/GameShopGoodsCell.h"
#include "shop/GameShopPurchase.h"
#include "shop/ShopLook.h"
#include "shop/ShopWidgets.h"

namespace Game::Logics::Shop {
namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;
using namespace ShopLook;

// Both the item panel and the currency panel get a child of this same name, so code holding either
// panel finds the units left in the same way. The text starts empty.
engine::Text& Remain(GameObject& panel) {
    const auto& p = ZRKit::UI::Theme::Get().palette;
    return ShopText(panel, "Text_Remain", "", 22, p.textMuted, {190, 30}, {0, RemainY});
}

// Hands the price text and the currency icon to the components that change them later, so the
// emoji and sizes set here are starting values. The click goes to OnBuy on the cell.
Global::CommonCurrencyButton& BuyButton(GameObject& cell, GameShopGoodsCell& logic) {
    engine::Button& button = Global::BuildButton(cell, "BtnBuy", "", BuyButtonSize, {0, BuyButtonY},
                                                 Global::GreenButton());
    GameObject& face = button.gameObject();
    engine::Image& icon = ui::Emoji(face, "Icon", "🪙", 34, {-BuyButtonSize.x * 0.27f, 1});
    icon.raycastTarget = false;
    // The button's own caption, built empty, becomes the price. It moves right to leave room for
    // the icon: 178 wide gives a label of about 107 centred at 21, so it starts near -32, while
    // the icon is centred near -48.
    if (GameObject* label = face.Find("Label")) {
        label->name = "Text_Price";
        label->rect.size = {BuyButtonSize.x * 0.6f, BuyButtonSize.y};
        label->transform.localPosition.x = BuyButtonSize.x * 0.12f;
        if (auto* t = label->GetComponent<engine::Text>()) {
            t->fontSize = 28;
            t->wrap = false;
            logic._textPrice = t;
        }
    }
    face.AddComponent<ZRKit::ZRButton>()._isOpenClickAnim = true;
    auto& currency = face.AddComponent<Global::CommonCurrencyButton>();
    currency.icon = &icon;
    // Gold comes first and diamond second, so the order has to match the index the currency button
    // uses to pick its icon.
    currency._currencyTypeSprites = {EmojiSprite("🪙"), EmojiSprite("💎")};
    OnClick(button, logic, &GameShopGoodsCell::OnBuy);
    return currency;
}

Global::CommonAdButton& AdButton(GameObject& cell, GameShopGoodsCell& logic,
                                 const GameShopGoodsConfig& line) {
    Global::CommonAdButton& ad =
        Global::BuildAdButton(cell, "BtnAd", "", BuyButtonSize, {0, BuyButtonY});
    Global::LocalizeLabel(ad, "shop.free");
    // The ad can end after the cell has been destroyed, so the listener holds a checked reference
    // instead of the bare `logic`.
    engine::Ref<GameShopGoodsCell> self(&logic);
    ad.onAdCompleted.AddListener([self] {
        if (self) self->OnAdWatched();
    });
    // The card redrawn during the ad: the line is paid all the same (or the offer has ended).
    ad.rewardIfGone = [line = &line] { GameShopAdPurchase::PayWatchedAd(*line); };
    return ad;
}

}  // namespace

// The ad button keeps the address of `line` for a late reward, so `line` must outlive the button;
// a temporary would leave it dangling.
GameShopGoodsCell& BuildGoodsCell(GameObject& parent, const GameShopGoodsConfig& line) {
    const auto& p = ZRKit::UI::Theme::Get().palette;
    engine::Image& bg = Card(parent, line.id, GoodsSize, {}, p.panel, p.panelAlt, 24);
    // Card returns the face image, which sits one level below the card's root. The logic and both
    // panels go on the root, beside the face.
    GameObject& root = *bg.gameObject().parent();
    engine::Image& rim = ui::Panel(bg.gameObject(), "Rim", GoodsSize, {}, p.panelBorder, 24);
    rim.shape.kind = engine::ShapeKind::RoundedRect;
    rim.shape.thickness = 3;
    rim.raycastTarget = false;
    auto& logic = root.AddComponent<GameShopGoodsCell>();
    logic._imgBg = &bg;
    logic._bgSprites = {GoodsBackground{p.panel, p.panelAlt, p.panelBorder},
                        GoodsBackground{Hex("#eafbe4"), Hex("#c9efc0"), p.good}};

    GameObject& item = ui::Element(root, "MergeItemInfo", GoodsSize);
    ui::Element(item, "Icon_Place", {120, 120}, {0, IconPlaceY}).transform.localScale = {
        ItemScale, ItemScale, 1};
    Remain(item);
    // The centre lands at (72, 106), which leaves a 10 unit margin between the 40 unit button and
    // the tile's top and right edges.
    engine::Button& info = ui::TextButton(item, "BtnInfo", "i", {40, 40},
                                          {GoodsSize.x / 2 - 30, GoodsSize.y / 2 - 30}, p.diamond);
    if (auto* img = info.gameObject().GetComponent<engine::Image>()) img->Circle();
    OnClick(info, logic, &GameShopGoodsCell::OnShowItemDetail);
    logic._mergeItemInfo = &item;

    GameObject& prop = ui::Element(root, "PropInfo", GoodsSize);
    engine::Image& icon = ui::Emoji(prop, "Icon_Place", "🪙", PropIconSize, {0, IconPlaceY + 10});
    icon.raycastTarget = false;
    ShopText(prop, "Text_Num", "", 30, engine::Color::White(), {190, 40}, {0, 2}, 3, p.accentDark);
    Remain(prop);
    logic._propInof = &prop;

    logic._btnBuy = &BuyButton(root, logic);
    logic._btnAd = &AdButton(root, logic, line);
    // Init comes last because the panels, buttons and backgrounds it may touch must be assigned
    // first.
    logic.Init(line);
    return logic;
}

}  // namespace Game::Logics::Shop
