// The item status bar under the board: the selected item's picture, name and description, and
// what can be done with it: sell it for gold, unlock it with diamonds (a half-fogged cell or a
// temporary duplicate), end its countdown with diamonds or a rewarded ad, or open it (a chest
// that opens over time). Every diamond payment needs a network connection. Reached as
// Context::Of<GameItemStatusBar>() (wired in boot/Wiring.cpp); the board calls UpdateUI on every
// selection.
//
//   bar.UpdateUI(block);    // shows the block's item and its buttons
//   bar.UpdateUI(nullptr);  // back to the hint text
#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "global/CommonAdButton.h"
#include "global/CommonCurrencyButton.h"
#include "kit/ZRBehavior.h"

namespace Game::Logics::Gameplay {

class GameBoard;
class GameBoardBlock;

class GameItemStatusBar : public ZRKit::ZRBehavior {
  public:
    // Term keys of the bar's texts.
    static constexpr const char* DefaultDesc = "board.statusBar.hint";
    static constexpr const char* LockedSuffix = "board.statusBar.locked";
    static constexpr const char* NoNetworkTip = "common.noNetwork";
    static constexpr const char* NoDiamondTip = "common.noDiamond";
    static constexpr const char* SellCaption = "board.button.sell";
    static constexpr const char* UnlockCaption = "board.button.unlock";
    static constexpr const char* SpeedUpCaption = "board.button.speedUp";
    static constexpr const char* OpenTimeFormat = "{0}m";  // whole minutes of the opening
    static constexpr const char* OpenSecondsTerm = "board.open.seconds";  // below a minute
    // The question before a spawner or a chest is sold, and its two answers.
    static constexpr const char* SellConfirmTerm = "board.sell.confirm";
    static constexpr const char* SellConfirmYesTerm = "board.sell.confirm.yes";
    static constexpr const char* SellConfirmNoTerm = "board.sell.confirm.no";
    // Why an item that the tutorial still points at is not sold.
    static constexpr const char* GuideKeepsTerm = "board.sell.guideKeeps";

    engine::Ref<engine::Text> _textName;
    engine::Ref<engine::Text> _textDesc;
    engine::Ref<engine::Text> _textAdTitle;
    // Sell or unlock; children "Text_Op" (caption) and "Text_Currency" (price).
    engine::Ref<Global::CommonCurrencyButton> _btnBuy;
    engine::Ref<Global::CommonCurrencyButton> _btnSpeed;  // child "Text_Currency"
    engine::Ref<Global::CommonCurrencyButton> _btnOpen;   // child "Text_Currency" (duration)
    engine::Ref<Global::CommonAdButton> _btnAdSpeedUp;
    engine::Ref<engine::GameObject> _openTip;  // shown instead of "open" while another opens
    engine::Ref<engine::GameObject> _btnInfo;
    engine::Ref<GameBoard> _board;       // asked whether another item is opening
    engine::Ref<GameBoardBlock> _block;  // kept after the bar returns to its default
    int _speedUpCost = 5;                // diamonds shown on the speed-up button
    engine::Ref<engine::Image> _icon;    // the shown item's picture
    engine::SpritePtr _defaultSprite;    // the picture while no item is shown
    bool _showsBlock = false;            // false while the default shows

    // Shows `block`'s item; the default for none, an empty block or full fog.
    void UpdateUI(GameBoardBlock* block);
    // No item: the hint text, no buttons.
    void InitDefault();
    // Sell for gold, or unlock for diamonds (half fog or a temporary duplicate).
    void InitBuyButton(GameBoardBlock& block);
    // The open button with the opening time, or the hint while another item is opening.
    void InitOpenButton(GameBoardBlock& block);
    // The opening time on the open button: whole minutes, or seconds below a minute.
    static std::string OpenTimeText(int seconds);

    // ---- button handlers ----
    void OnSale();
    void OnSpeedUp() { DoSpeedUp(false); }
    void OnOpenItem();
    // Opens the item detail panel for the shown item's chain and level.
    void OnShowToolbox();
    // Ends the shown item's countdown, paid with diamonds unless `isAd`.
    void DoSpeedUp(bool isAd);
    // Reports a watched board ad to analytics: "Unlock" or "SpeedUp".
    void RecordAdEvent(bool unlock);

    void Awake() override;

  private:
    void OnAdCompleted();
    // After an unlock: the default, and nothing selected on the board.
    void ShowUnlocked();
    // Spawners and chests are sold only after the player confirms; other items at once.
    static bool AsksBeforeSale(const GameBoardBlock& block);
    // A lesson still to come points at this item (the seed bag is the only one on the board).
    static bool TutorialNeeds(const GameBoardBlock& block);
    // Pays the sale price and removes the item.
    void Sell(GameBoardBlock& block);
    // Lines the shown buttons up from the right edge of the bar.
    void ArrangeButtons();
    static void SetText(Global::CommonCurrencyButton& button, const char* child,
                        const std::string& text);
    // The child's text shows the term `key` (following the language).
    static void SetTerm(Global::CommonCurrencyButton& button, const char* child, const char* key);
};

}  // namespace Game::Logics::Gameplay
