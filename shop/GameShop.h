// The shop screen: one scrolling list of cards, one per configured category, built once when
// the gameplay context starts. Its entry points show their subset of the cards at the top of
// the list; the other cards leave the layout and shrink to nothing (their clocks keep
// running). The status bar's "+" buttons scroll the list to the card that sells what they add.
// The hall's status bar stays above it. Esc or the close button leave it.
//
//   shop.Init();            // once, by GameContext::Start
//   shop.ShowEnergyShop();  // the status bar's energy "+"
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/ScrollList.h"
#include "global/ShopViews.h"
#include "global/StatusBarTargets.h"
#include "shop/GameShopCategoryCellBase.h"

namespace Game::Logics::Shop {

class GameShop : public Global::ShopViews {
  public:
    // Builds a card under the container (the scene's templates of the two card kinds).
    using CellPrefab = std::function<GameShopCategoryCellBase&(engine::GameObject& container)>;

    engine::Ref<engine::GameObject> _categoryContainer;
    CellPrefab _cellPrefab;
    CellPrefab _freeAdCellPrefab;
    engine::Ref<engine::ScrollList> _scroll;
    engine::Ref<Global::StatusBarTargets> _statusBar;  // the hall's bar, shown above the shop
    std::vector<engine::Ref<GameShopCategoryCellBase>> _cells;

    void Init() override;
    void ShowGameShop() override;
    void ShowDiamondShop() override;
    void ShowGoldShop() override;
    void ShowEnergyShop() override;
    // Shows the cards of `categories` in configuration order, scrolled to the top.
    void ShowShop(std::initializer_list<Gameplay::GameShopCategory> categories);
    // Scrolls the list so the card of `category` starts at the top of the view, or as near as
    // the list's range allows (a last card shows whole at the list's end).
    void ScrollTo(Gameplay::GameShopCategory category);
    void Hide();
    void OnClose() { Hide(); }
    // Shown and hidden by scaling between 1 and 0, so the cards' clocks keep running.
    bool IsShown() const { return gameObject().transform.localScale.x != 0; }
    // The card of `category`, or null.
    GameShopCategoryCellBase* CellOf(Gameplay::GameShopCategory category) const;

    void Awake() override;
    void OnDestroy() override;

  private:
    void OnDayChanged();
    int _escapeListener = 0;
    int _reportId = 0;
    bool _built = false;
};

}  // namespace Game::Logics::Shop
