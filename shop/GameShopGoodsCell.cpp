/*
 * Displays one goods line of the shop and handles the taps on it. Init reads price, buy way and
 * stock from GameShopGoodsRules, picks the button and background for them, and fills either the
 * currency panel or the merge item panel. OnBuy sends the purchase to GameShopPurchase and runs
 * Init again so the cell matches the record; OnAdWatched passes a finished ad to
 * GameShopAdPurchase. The cell keeps a pointer to the goods config, so that config must outlive
 * it.
 */
#include "shop/GameShopGoodsCell.h"

#include "config/GameProp.h"
#include "config/GameUpgradeableConfig.h"
#include "config/ItemTemplate.h"
#include "database/DB.h"
#include "database/shop/GameShopDbo.h"
#include "engine/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/ItemDetailPanel.h"
#include "gameplay/board/ItemFactory.h"
#include "global/CommonBuild.h"
#include "global/Context.h"
#include "kit/ui/Theme.h"
#include "shop/GameShopAdPurchase.h"
#include "shop/GameShopPurchase.h"
#include "shop/ShopWidgets.h"

namespace Game::Logics::Shop {
namespace {

using Database::DB;
using Gameplay::ShopGoodsType;

// Gives null for a null root, a path not found or an object without text, so callers need one
// check.
engine::Text* TextAt(engine::GameObject* root, std::string_view path) {
    engine::GameObject* o = root ? root->Find(path) : nullptr;
    return o ? o->GetComponent<engine::Text>() : nullptr;
}

// Gives a built button (`face` on its holder, with "Base" under it) the colours of `look`.
void PaintButton(engine::Component& face, const Global::ButtonLook& look) {
    if (auto* img = face.gameObject().GetComponent<engine::Image>())
        img->VerticalGradient(look.top, look.bottom);
    if (engine::GameObject* holder = face.gameObject().parent())
        if (engine::GameObject* base = holder->Find("Base"))
            if (auto* img = base->GetComponent<engine::Image>()) img->color = look.outline;
    if (engine::GameObject* label = face.gameObject().Find("Text_Price"))
        if (auto* t = label->GetComponent<engine::Text>()) t->outlineColor = look.outline;
}

// Units left read in the card's brown; sold out in the theme's red.
engine::Color RemainColor(int stock) {
    const auto& p = ZRKit::UI::Theme::Get().palette;
    return stock > 0 ? p.textMuted : p.bad;
}

}  // namespace

int GameShopGoodsCell::GetStock() const {
    return _goodsConfig ? GameShopGoodsRules::Stock(DB::shopDbo(), *_goodsConfig) : 0;
}

ShopBuyWay GameShopGoodsCell::GetBuyWay() const {
    if (!_goodsConfig) return ShopBuyWay::Gold;
    return GameShopGoodsRules::Of(DB::shopDbo(), *_goodsConfig).buyWay;
}

bool GameShopGoodsCell::IsFree() const {
    return !_goodsConfig || _goodsConfig->price <= 0;
}

bool GameShopGoodsCell::CanBuy() const {
    // The buy way is read anew from the record, but _price is the value Init stored, so Init has
    // to run before this and again after the price changes.
    return GameShopPurchase::CanBuy(GetBuyWay(), _price);
}

void GameShopGoodsCell::Init(const GameShopGoodsConfig& goodsConfig) {
    _goodsConfig = &goodsConfig;
    const GoodsState s = GameShopGoodsRules::Of(DB::shopDbo(), goodsConfig);
    _price = s.price;
    if (engine::Text* t = _textPrice.Get()) {
        // The free label depends on the configured price, while the number comes from s.price, the
        // same value kept in _price for CanBuy.
        if (goodsConfig.price == 0)
            engine::LocalizedText::Attach(*t, "shop.free");
        else
            engine::LocalizedText::ShowPlain(*t, std::to_string(s.price));
    }

    // Currency lines keep this first background; the ad case switches to the second, even when
    // sold out.
    GoodsBackground bg = _bgSprites[0];
    engine::GameObject* buy = ButtonHolder(_btnBuy.Get());
    engine::GameObject* ad = ButtonHolder(_btnAd.Get());
    switch (s.buyWay) {
        case ShopBuyWay::Gold:
        case ShopBuyWay::Diamond:
            SetShown(ad, false);
            if (_btnBuy) {
                const bool gold = s.buyWay == ShopBuyWay::Gold;
                _btnBuy->ChangeType(gold ? Global::CurrencyType::Gold
                                         : Global::CurrencyType::Diamond);
                // Diamond prices on the blue of diamond payments, gold ones on green.
                PaintButton(*_btnBuy, gold ? Global::GreenButton() : Global::BlueButton());
            }
            // A sold-out line shows neither button, since the ad one was hidden above.
            SetShown(buy, !s.soldOut);
            break;
        case ShopBuyWay::Ad:
            SetShown(buy, false);
            SetShown(ad, !s.soldOut);
            bg = _bgSprites[1];
            break;
    }
    if (engine::Image* img = _imgBg.Get()) {
        img->VerticalGradient(bg.top, bg.bottom);
        if (engine::GameObject* rim = img->gameObject().Find("Rim"))
            if (auto* r = rim->GetComponent<engine::Image>()) r->color = bg.rim;
    }
    if (goodsConfig.goodsType == ShopGoodsType::Prop)
        InitProp(s.stock);
    else
        InitMergeItem(s.stock);
}

void GameShopGoodsCell::ShowRemain(engine::Text& text, int stock) {
    if (stock <= 0)
        engine::LocalizedText::Attach(text, "shop.soldOut");
    else
        engine::LocalizedText::Attach(text, "shop.remain", {{"count", std::to_string(stock)}});
    // Set on every call, because the label may still be red from a sold-out state when stock
    // returns.
    text.color = RemainColor(stock);
}

void GameShopGoodsCell::InitMergeItem(int stock) {
    SetShown(_propInof.Get(), false);
    engine::GameObject* info = _mergeItemInfo.Get();
    if (!info) return;
    info->SetActive(true);
    engine::GameObject* place = info->Find("Icon_Place");
    // Init runs again after a purchase, so a model already built is kept and just the remaining
    // count below is updated.
    if (place && !_item && _goodsConfig->item) {
        // The place is cleared before cloning, so the new model is not removed with the old
        // children.
        for (const auto& child : place->children())
            engine::Engine::Current().Destroy(*child);
        auto& item =
            Gameplay::ItemFactory::CloneItem(*_goodsConfig->item, _goodsConfig->level, *place);
        item.transform().localScale = {1, 1, 1};
        _item = &item;
    }
    if (engine::Text* t = TextAt(info, "Text_Remain")) ShowRemain(*t, stock);
}

void GameShopGoodsCell::InitProp(int stock) {
    SetShown(_mergeItemInfo.Get(), false);
    engine::GameObject* info = _propInof.Get();
    if (!info) return;
    info->SetActive(true);
    const Gameplay::GameProp* prop = _goodsConfig->prop;
    // The large icon is preferred; a currency without one falls back to its normal icon.
    if (engine::GameObject* place = info->Find("Icon_Place"))
        if (auto* img = place->GetComponent<engine::Image>(); img && prop)
            img->sprite = EmojiSprite(prop->iconBig.empty() ? prop->icon : prop->iconBig);
    if (engine::Text* t = TextAt(info, "Text_Num"))
        t->text = "x" + std::to_string(_goodsConfig->propNum);
    if (engine::Text* t = TextAt(info, "Text_Remain")) ShowRemain(*t, stock);
}

void GameShopGoodsCell::OnBuy() {
    if (!_goodsConfig) return;
    // A refused purchase ends here, without a redraw or the bought message.
    if (!GameShopPurchase::Buy(*_goodsConfig)) return;
    // Reads the record again, so the price, buy way, buttons and stock shown are those after the
    // purchase.
    Init(*_goodsConfig);
    GameShopPurchase::Tip(GameShopPurchase::Term("shop.tip.bought"));
}

void GameShopGoodsCell::OnAdWatched() {
    if (_goodsConfig) GameShopAdPurchase::PayWatchedAd(*_goodsConfig);
}

void GameShopGoodsCell::OnShowItemDetail() {
    // A line without an item or item config has no details to show, so the tap does nothing.
    if (!_goodsConfig || !_goodsConfig->item || !_goodsConfig->item->Config) return;
    if (auto* detail = Global::Context::Of<Gameplay::ItemDetailPanel>().Get()) {
        detail->Show(_goodsConfig->level, *_goodsConfig->item->Config);
        return;
    }
    // Without the detail panel, the toast names the item.
    const auto* data = _goodsConfig->item->Config->DataOf(_goodsConfig->level);
    if (!data) return;
    auto& terms = engine::Localization::Get();
    // Name and description are looked up as localization keys before they are joined.
    GameShopPurchase::Tip(terms.Text(data->name) + "：" + terms.Text(data->desc));
}

}  // namespace Game::Logics::Shop
