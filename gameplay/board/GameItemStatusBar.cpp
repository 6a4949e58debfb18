/*
 * Shows the selected board item and turns button presses into changes of the player's money and
 * the item's state. UpdateUI stores the block, fills in texts and picture, then settles which
 * buttons show and where they stand. The button handlers take no argument: they read the stored
 * block again and do nothing when it or its item is gone. Paid actions check the network and the
 * balance before charging, and save the player before touching the item. After a sale or an unlock
 * the bar falls back to its hint, and two events redraw whichever of the two faces is showing.
 */
#include "gameplay/board/GameItemStatusBar.h"

#include "engine/i18n/Localization.h"
#include "engine/ui/LocalizedText.h"

#include <array>

#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "engine/GameObject.h"
#include "engine/i18n/Localization.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/board/GameBoardBlock.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/ItemDetailPanel.h"
#include "global/CommonAlert.h"
#include "global/CommonTip.h"
#include "global/Context.h"
#include "kit/Log.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"
#include "kit/net/NetState.h"
#include "sdk/analytics/AnalyticsEvent.h"

namespace Game::Logics::Gameplay {
namespace {

using Global::CurrencyType;

std::string Term(const char* key) {
    return engine::Localization::Get().Text(key);
}

// The message is dropped when the scene has no tip view.
void Tip(const char* key) {
    if (auto* tip = Global::Context::tip().Get()) tip->Show(Term(key));
}

void SetShown(engine::GameObject* o, bool shown) {
    // A null object is accepted, and one already in the wanted state is left alone, so a redraw
    // does not switch it again.
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

template <class T>
void SetShown(const engine::Ref<T>& c, bool shown) {
    if (T* p = c.Get()) SetShown(&p->gameObject(), shown);
}

// `format` with "{0}" replaced by `value`.
std::string FormatArg(std::string format, int value) {
    // Only the first "{0}" is replaced; a format without one comes back unchanged.
    if (auto at = format.find("{0}"); at != std::string::npos)
        format.replace(at, 3, std::to_string(value));
    return format;
}

// A button's outer object (holder of its shadow and base): the one moved and shown.
engine::GameObject* Holder(engine::Component* face) {
    return face ? face->gameObject().parent() : nullptr;
}

// A countdown runs on the item (its ring shows).
bool IsCd(const GameBlockItem& item) {
    // The countdown belongs to leveled items, so an item of another class simply has none.
    const auto* leveled = dynamic_cast<const GameBlockUpgradeableItem*>(&item);
    return leveled && leveled->IsCd();
}

// The shown block is fogged, or its item is a temporary duplicate: the buy button unlocks.
bool IsUnlockMode(const GameBoardBlock& block) {
    const GameBlockItem* item = block.item();
    return block.IsLock() || (item && item->IsTemp());
}

}  // namespace

std::string GameItemStatusBar::OpenTimeText(int seconds) {
    // Below a minute the whole minutes would read "0m".
    if (seconds < 60)
        return engine::Localization::Get().Format(OpenSecondsTerm,
                                                  {{"seconds", std::to_string(seconds)}});
    // Integer division drops the remainder: 150 seconds reads "2m", and exactly 60 reads "1m".
    return FormatArg(OpenTimeFormat, seconds / 60);
}

void GameItemStatusBar::Awake() {
    InitDefault();
    if (auto* ad = _btnAdSpeedUp.Get()) {
        // The listener is kept by the ad button, not by the bar, so it goes through a Ref that is
        // tested before each call.
        engine::Ref<GameItemStatusBar> self(this);
        ad->onAdCompleted.AddListener([self] {
            if (self) self->OnAdCompleted();
        });
    }
    // A countdown's end refreshes the shown block; a bar back at its default stays there, or
    // it would show an item the marker no longer frames.
    ListenEvent(ZRKit::GameEvent::GameplayItemStatusBarUpdate, [this](const std::any&) {
        if (_showsBlock) UpdateUI(_block.Get());
    });
    // The item's name and description are read again in the new language.
    ListenEvent(ZRKit::GameEvent::SystemLanguageChanged, [this](const std::any&) {
        if (_showsBlock)
            UpdateUI(_block.Get());
        else
            InitDefault();
    });
}

void GameItemStatusBar::SetText(Global::CommonCurrencyButton& button, const char* child,
                                const std::string& text) {
    // A missing child, or one without a Text, is passed over; the price is plain text here, while
    // SetTerm attaches a key.
    if (auto* o = button.gameObject().Find(child))
        if (auto* t = o->GetComponent<engine::Text>()) engine::LocalizedText::ShowPlain(*t, text);
}

void GameItemStatusBar::SetTerm(Global::CommonCurrencyButton& button, const char* child,
                                const char* key) {
    if (auto* o = button.gameObject().Find(child))
        if (auto* t = o->GetComponent<engine::Text>()) engine::LocalizedText::Attach(*t, key);
}

void GameItemStatusBar::InitDefault() {
    // This flag, not _block, tells the two event listeners which face to redraw, since _block
    // keeps its last value.
    _showsBlock = false;
    if (auto* t = _textName.Get()) engine::LocalizedText::ShowPlain(*t, {});
    if (auto* t = _textDesc.Get()) engine::LocalizedText::Attach(*t, DefaultDesc);
    SetShown(_btnInfo.Get(), false);
    SetShown(Holder(_btnBuy.Get()), false);
    SetShown(Holder(_btnSpeed.Get()), false);
    SetShown(Holder(_btnAdSpeedUp.Get()), false);
    SetShown(Holder(_btnOpen.Get()), false);
    SetShown(_openTip.Get(), false);
    if (auto* icon = _icon.Get()) {
        icon->sprite = _defaultSprite;
        icon->color = engine::Color::White();
    }
}

void GameItemStatusBar::UpdateUI(GameBoardBlock* block) {
    GameBlockItem* item = block ? block->item() : nullptr;
    // Full fog hides the item, so it counts as nothing to show. Half fog passes this test and is
    // drawn below as locked.
    if (!block || block->IsEmpty() || block->IsFullLock() || !item) {
        InitDefault();
        return;
    }
    _block = block;
    _showsBlock = true;
    bool locked = block->IsLock();
    bool temp = item->IsTemp();
    bool cd = IsCd(*item);

    if (auto* speed = _btnSpeed.Get()) {
        // The cost is stored as well as shown, so DoSpeedUp later charges exactly the amount the
        // player saw on the button.
        _speedUpCost = item->SpeedUpCost();
        SetText(*speed, "Text_Currency", std::to_string(_speedUpCost));
        speed->ChangeType(CurrencyType::Diamond);
        SetShown(Holder(speed), !temp && cd);
    }
    // One ad button serves two offers. For a temporary duplicate it unlocks; for other items it
    // ends a countdown, and so needs a countdown that is running on an item that is ready.
    bool adShown =
        temp ? item->CanUnlockTempByAd() : item->CanSpeedUpByAd() && item->IsReady() && cd;
    SetShown(Holder(_btnAdSpeedUp.Get()), adShown);
    if (auto* t = _textAdTitle.Get())
        engine::LocalizedText::Attach(*t, temp ? UnlockCaption : SpeedUpCaption);

    std::vector<engine::TermArg> suffix;
    // The suffix is passed as a term key rather than finished text, and is added only under fog;
    // otherwise the name stands alone.
    if (locked) suffix.push_back(engine::TermValue("", LockedSuffix));
    if (auto* t = _textName.Get())
        engine::LocalizedText::Attach(*t, item->ItemNameKey(), {}, std::move(suffix));
    if (auto* t = _textDesc.Get()) engine::LocalizedText::Attach(*t, item->ItemDescKey());
    SetShown(_btnInfo.Get(), true);
    if (auto* icon = _icon.Get()) {
        // Only leveled items carry a look to copy the picture from; for others the icon's sprite
        // is cleared.
        auto* leveled = block->leveledItem();
        icon->sprite = leveled && leveled->_look ? leveled->_look->sprite : nullptr;
        // A half-fogged item shows grey here as on the board.
        icon->color = locked ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color::White();
    }

    // The order counts: InitOpenButton may hide the buttons that the steps before it have shown,
    // and ArrangeButtons places only those still active at the end.
    InitBuyButton(*block);
    InitOpenButton(*block);
    ArrangeButtons();
}

void GameItemStatusBar::InitBuyButton(GameBoardBlock& block) {
    Global::CommonCurrencyButton* buy = _btnBuy.Get();
    GameBlockItem* item = block.item();
    if (!buy || !item) return;
    bool unlock = IsUnlockMode(block);
    // The same button has two prices: diamonds to unlock, gold for a sale. OnSale picks between
    // them with the same IsUnlockMode test, so caption, currency and action agree.
    int price = unlock ? item->UnlockPrice() : item->SalePrice();
    SetTerm(*buy, "Text_Op", unlock ? UnlockCaption : SellCaption);
    SetText(*buy, "Text_Currency", std::to_string(price));
    buy->ChangeType(unlock ? CurrencyType::Diamond : CurrencyType::Gold);
    // A price of zero or less means the item cannot be bought free or sold here, so the button is
    // hidden.
    SetShown(Holder(buy), price > 0);
}

void GameItemStatusBar::InitOpenButton(GameBoardBlock& block) {
    SetShown(_openTip.Get(), false);
    GameBlockItem* item = block.item();
    // A fogged chest is unlocked first: opening it would take the one opening slot for nothing.
    if (!item || item->IsOpen() || block.IsLock()) {
        SetShown(Holder(_btnOpen.Get()), false);
        return;
    }
    if (auto* open = _btnOpen.Get())
        SetText(*open, "Text_Currency", OpenTimeText(item->GetOpenTime()));
    // An unopened item offers opening and nothing else, which overrides what UpdateUI and
    // InitBuyButton decided a moment ago.
    SetShown(Holder(_btnBuy.Get()), false);
    SetShown(Holder(_btnSpeed.Get()), false);
    SetShown(Holder(_btnAdSpeedUp.Get()), false);
    // Only one item on the board opens at a time.
    GameBoard* board = _board.Get();
    // The open button and its hint exclude each other; with no board set, nothing counts as
    // opening and the button shows.
    bool another = board && board->HasOpeningItem();
    SetShown(Holder(_btnOpen.Get()), !another);
    SetShown(_openTip.Get(), another);
}

void GameItemStatusBar::ArrangeButtons() {
    // From the right edge leftwards: buy, speed-up, ad, open (or its hint).
    constexpr float Right = 328, Gap = 12;
    const std::array<engine::GameObject*, 5> order = {
        Holder(_btnBuy.Get()), Holder(_btnSpeed.Get()), Holder(_btnAdSpeedUp.Get()),
        Holder(_btnOpen.Get()), _openTip.Get()};
    // x is the right edge still free. With a first button 120 wide, its centre goes to 328 - 60 =
    // 268 and x becomes 328 - 120 - 12 = 196; a next one 100 wide is centred at 146.
    float x = Right;
    for (engine::GameObject* o : order) {
        // Hidden buttons take no width, so the shown ones close up without holes.
        if (!o || !o->activeSelf()) continue;
        float w = o->rect.size.x;
        o->transform.localPosition.x = x - w / 2;
        x -= w + Gap;
    }
}

void GameItemStatusBar::OnSale() {
    GameBoardBlock* block = _block.Get();
    GameBlockItem* item = block ? block->item() : nullptr;
    if (!block || !item) return;
    auto& player = Database::DB::player();
    // The mode is worked out again from the block at the moment of the press. Unlocking returns
    // inside this branch, so the tutorial and confirmation checks below concern sales only.
    if (IsUnlockMode(*block)) {
        if (!ZRKit::Net::NetState::HasNetwork()) {
            Tip(NoNetworkTip);
            return;
        }
        int price = item->UnlockPrice();
        // The balance is tested before anything changes; a refused unlock leaves both the diamonds
        // and the block as they were.
        if (player.diamond < price) {
            Tip(NoDiamondTip);
            return;
        }
        player.ChangeDiamond(-price, true);
        player.Save();
        block->Unlock();
        // The diamonds are saved at once; the board that they bought is saved soon after too.
        ZRKit::EventManager::Notify(ZRKit::GameEvent::GameplayMarkBoardSaveData);
        ShowUnlocked();
        return;
    }
    // This comes before the confirmation, so the player is never asked about a sale that would
    // then be refused.
    if (TutorialNeeds(*block)) {
        auto& terms = engine::Localization::Get();
        if (auto* tip = Global::Context::tip().Get())
            tip->Show(terms.Format(GuideKeepsTerm, {{"name", item->ItemName()}}));
        return;
    }
    if (!AsksBeforeSale(*block)) {
        Sell(*block);
        return;
    }
    // A spawner or a chest is gone for good once sold (its chain with it): the player confirms.
    auto& terms = engine::Localization::Get();
    std::string question = terms.Format(
        SellConfirmTerm, {{"name", item->ItemName()}, {"gold", std::to_string(item->SalePrice())}});
    // The answer arrives after this method has returned, when the bar, the cell or the item may be
    // gone; the callback therefore holds Refs and tests all three.
    engine::Ref<GameItemStatusBar> self(this);
    engine::Ref<GameBoardBlock> asked(block);
    engine::Ref<GameBlockItem> sold(item);
    Global::CommonAlert::Show(
        question,
        [self, asked, sold] {
            // Sold only if the cell still holds the item the player was asked about.
            GameBoardBlock* b = asked.Get();
            if (self && b && sold && b->item() == sold.Get()) self->Sell(*b);
        },
        terms.Text(SellConfirmYesTerm), terms.Text(SellConfirmNoTerm));
}

bool GameItemStatusBar::AsksBeforeSale(const GameBoardBlock& block) {
    const GameBlockUpgradeableItem* item = block.leveledItem();
    const GameUpgradeableData* d = item ? item->GetCurrentData() : nullptr;
    // Either property is enough to ask: the item spawns other items, or it opens over time. An
    // item without level data is sold without a question.
    return d && (d->spawnType == SpawnType::Item || d->openWay == ItemOpenWay::Timing);
}

bool GameItemStatusBar::TutorialNeeds(const GameBoardBlock& block) {
    const GameBlockUpgradeableItem* item = block.leveledItem();
    const GameUpgradeableConfig* config = item ? item->Config() : nullptr;
    // Chain and level are both handed over, so another level of the same chain is judged
    // separately. An item without a chain config is never held back.
    return config && Global::Context::tutorial().PointsAtItem(config->id, item->Level());
}

void GameItemStatusBar::Sell(GameBoardBlock& block) {
    GameBlockItem* item = block.item();
    if (!item) return;
    auto& player = Database::DB::player();
    // The price must be read while the item is still in the cell, so payment comes before
    // RemoveItem. The bar is reset before the sale is announced, so listeners find it no longer
    // showing the sold item.
    player.ChangeGold(item->SalePrice(), true);
    player.Save();
    block.RemoveItem(true);
    InitDefault();
    ZRKit::EventManager::Notify(ZRKit::GameEvent::GameplaySaleItem);
}

void GameItemStatusBar::ShowUnlocked() {
    // The bar returns to its default, so the selection goes too: the next tap on the unlocked
    // item selects it instead of using it.
    InitDefault();
    if (GameBoard* board = _board.Get()) board->ClearSelection();
}

void GameItemStatusBar::DoSpeedUp(bool isAd) {
    GameBoardBlock* block = _block.Get();
    GameBlockItem* item = block ? block->item() : nullptr;
    if (!item) return;
    // The network is required on both paths, including a speed-up earned by an ad.
    if (!ZRKit::Net::NetState::HasNetwork()) {
        Tip(NoNetworkTip);
        return;
    }
    // An ad has already paid for the speed-up, so the balance check and the charge are skipped.
    if (!isAd) {
        auto& player = Database::DB::player();
        if (player.diamond < _speedUpCost) {
            Tip(NoDiamondTip);
            return;
        }
        player.ChangeDiamond(-_speedUpCost, true);
        player.Save();
    }
    item->SpeedUp(isAd);
}

void GameItemStatusBar::OnAdCompleted() {
    GameBoardBlock* block = _block.Get();
    GameBlockItem* item = block ? block->item() : nullptr;
    if (!item) return;
    // Read before the unlock below, which can change the answer; the analytics record must
    // describe the state in which the ad was watched.
    bool unlock = IsUnlockMode(*block);
    if (item->IsTemp()) {
        block->Unlock();
        ZRKit::EventManager::Notify(ZRKit::GameEvent::GameplayMarkBoardSaveData);
        ShowUnlocked();
    } else {
        DoSpeedUp(true);
    }
    RecordAdEvent(unlock);
}

void GameItemStatusBar::RecordAdEvent(bool unlock) {
    SDK::AnalyticsEvent::BoardAdCount(unlock ? "Unlock" : "SpeedUp");
}

void GameItemStatusBar::OnOpenItem() {
    GameBoardBlock* block = _block.Get();
    GameBlockItem* item = block ? block->item() : nullptr;
    // The open button is hidden under fog; the test is repeated here so that a call by another
    // route cannot open a fogged item.
    if (!item || block->IsLock()) return;
    item->Open();
    // The opening's start is kept at once: a kill must not restart the chest closed.
    if (GameBoard* board = _board.Get()) board->SaveNow();
    // Redraws from the item's new state, so the open button and the other buttons are chosen again
    // after Open().
    UpdateUI(block);
}

void GameItemStatusBar::OnShowToolbox() {
    GameBoardBlock* block = _block.Get();
    if (!block || block->IsEmpty() || !block->item()) return;
    const GameBlockItem* item = block->item();
    const auto* chain = item->Config();
    auto* panel = Global::Context::Of<ItemDetailPanel>().Get();
    // The panel needs a chain to list, so an item without a config, or a scene without the panel,
    // makes the tap do nothing.
    if (chain && panel) panel->Show(item->Level(), *chain);
}

}  // namespace Game::Logics::Gameplay
