/*
 * Runs a card whose offer is claimed by watching an ad and comes back after a configured wait. The
 * stock of the first goods line decides the state: above zero the rewards and ad button show,
 * otherwise a countdown. A watched ad leads through OnAdCompleted to a choice of reward, then
 * OnReceived pays it and marks the offer as taken in the shop record. The one-second tick in
 * UpdateTime later asks GameShopDraws for a new draw, and RefreshGoods shows the rewards again
 * once stock is back.
 */
#include "shop/GameShopFreeAdCell.h"

#include "config/GameProp.h"
#include "database/DB.h"
#include "database/SaveScope.h"
#include "database/shop/GameShopDbo.h"
#include "gameplay/board/GameContext.h"
#include "kit/util/Utils.h"
#include "shop/GameShopAdFreeMore.h"
#include "shop/GameShopClock.h"
#include "shop/GameShopDraws.h"
#include "shop/GameShopGoodsRules.h"
#include "shop/GameShopPurchase.h"
#include "shop/ShopLook.h"
#include "shop/ShopWidgets.h"

namespace Game::Logics::Shop {
namespace {

using Database::DB;

}  // namespace

Gameplay::GameShopCategory GameShopFreeAdCell::Category() const {
    // Before Init there is no config, so the gold category stands in.
    return _config ? _config->category : GameShopCategory::AdFreeGold;
}

void GameShopFreeAdCell::Awake() {
    AddInterval(TickSeconds, [this] { UpdateTime(); });
}

void GameShopFreeAdCell::Init(const Gameplay::GameShopCategoryConfig& config) {
    _config = &config;
    // The enum value is used as an index, so the name list must keep the enum's order.
    gameObject().name = Gameplay::GameShopCategoryNames.begin()[static_cast<int>(config.category)];
    // Gold offers glow warm, diamond offers cool.
    if (engine::GameObject* face = gameObject().Find("Face"))
        if (auto* img = face->GetComponent<engine::Image>()) {
            const bool diamond = config.category == GameShopCategory::AdFreeDiamond;
            img->VerticalGradient(Hex(diamond ? "#e3f3ff" : "#fff1c2"),
                                  Hex(diamond ? "#92cdfb" : "#ffd36b"));
        }
    if (engine::Text* t = _textCategoryTitle.Get()) GameShopPurchase::ShowCategoryTitle(*t, config);
    if (engine::Image* icon = _imgShopIcon.Get();
        icon && !config.goodsList.empty() && config.goodsList[0].prop)
        icon->sprite = EmojiSprite(config.goodsList[0].prop->shopIcon);
    RefreshGoods();
    UpdateTime();
}

int GameShopFreeAdCell::GetStock(std::size_t idx) const {
    // No config or a missing line counts as no stock, which keeps OnAdCompleted and OnReceived
    // from paying anything.
    if (!_config || idx >= _config->goodsList.size()) return 0;
    return GameShopGoodsRules::Stock(DB::shopDbo(), _config->goodsList[idx]);
}

void GameShopFreeAdCell::RefreshGoods() {
    if (GetStock(0) > 0) {
        InitRewards();
        return;
    }
    SetShown(ButtonHolder(_adButton.Get()), false);
    SetShown(_rewardPanel.Get(), false);
    SetShown(_textTimeTip ? &_textTimeTip->gameObject() : nullptr, true);
    // Left blank until UpdateTime writes the countdown, which is why Init and OnReceived call it
    // right after RefreshGoods instead of waiting for the next tick.
    if (engine::Text* t = _textTimeTip.Get()) t->text.clear();
}

void GameShopFreeAdCell::InitRewards() {
    SetShown(ButtonHolder(_adButton.Get()), true);
    SetShown(_rewardPanel.Get(), true);
    SetShown(_textTimeTip ? &_textTimeTip->gameObject() : nullptr, false);
    if (!_config) return;
    // Stops at the shorter of the two lists, so a config with one line leaves the second slot
    // untouched.
    for (std::size_t i = 0; i < _rewards.size() && i < _config->goodsList.size(); ++i) {
        engine::GameObject* slot = _rewards[i].Get();
        const auto& line = _config->goodsList[i];
        if (!slot || !line.prop) continue;
        if (engine::GameObject* o = slot->Find("Image_Icon"))
            if (auto* img = o->GetComponent<engine::Image>())
                img->sprite = EmojiSprite(line.prop->icon);
        if (engine::GameObject* o = slot->Find("Text_Num"))
            if (auto* t = o->GetComponent<engine::Text>()) {
                t->text = std::to_string(line.propNum);
                if (line.prop->type == Gameplay::PropType::Gold) {
                    t->color = Hex(ShopLook::GoldNumberColor);
                    t->outlineColor = Hex(ShopLook::GoldOutlineColor);
                }
            }
    }
}

void GameShopFreeAdCell::UpdateTime() {
    if (!_config) return;
    engine::Text* tip = _textTimeTip.Get();
    if (GetStock(0) > 0) {
        if (tip) tip->text.clear();
        return;
    }
    const GameShopInfo* info = DB::shopDbo().FindShopInfo(_config->category);
    if (!info) return;
    const std::int64_t now = ZRKit::Utils::GetTimeStamp();
    const std::int64_t left = GameShopClock::Left(*info, _config->refreshTime, now);
    if (left < 1) {
        // Without a context or its config the record stays unchanged, so the offer remains taken
        // and a later tick tries again.
        if (auto* context = Gameplay::GameContext::Instance(); context && context->shopConfig)
            GameShopDraws::RefreshGoods(DB::shopDbo(), *context->shopConfig, _config->category, now,
                                        engine::Random::Global());
        RefreshGoods();
        return;
    }
    if (tip) tip->text = GameShopClock::LeftText(left);
}

void GameShopFreeAdCell::OnAdCompleted() {
    if (!_config || _config->goodsList.size() < 2 || GetStock(0) <= 0) return;
    if (!DB::shopDbo().FindShopInfo(_config->category)) return;
    // The callback may run after this method has returned, so it checks self instead of relying on
    // a bare this pointer.
    engine::Ref<GameShopFreeAdCell> self(this);
    auto chosen = [self](const Gameplay::GameShopGoodsConfig& line) {
        if (self) self->OnReceived(line);
    };
    // Without the popup the plain line is paid at once and no larger reward is offered.
    if (GameShopAdFreeMore* popup = GameShopAdFreeMore::instance().Get())
        popup->Init(_config->goodsList[0], _config->goodsList[1], chosen);
    else
        OnReceived(_config->goodsList[0]);
}

void GameShopFreeAdCell::OnReceived(const Gameplay::GameShopGoodsConfig& chosen) {
    if (!_config || GetStock(0) <= 0) return;  // taken already (a second popup answer)
    {
        Database::SaveScope together;  // the currency and the offer taken in one write
        GameShopPurchase::PayFreeOffer(chosen);
        GameShopPurchase::TakeFreeOffer(*_config, ZRKit::Utils::GetTimeStamp());
    }
    RefreshGoods();
    UpdateTime();
}

}  // namespace Game::Logics::Shop
