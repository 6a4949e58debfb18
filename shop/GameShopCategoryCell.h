// A category card: the title, the clock of the next draw, the hand-refresh panel (diamonds,
// and once a day an ad) and one goods cell per drawn line, three to a row. Its one-second
// clock runs from the moment the shop is built, shown or not, so an Interval draw renews in
// the background.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "engine/i18n/Language.h"
#include "engine/ui/Text.h"
#include "global/CommonAdButton.h"
#include "shop/GameShopCategoryCellBase.h"

namespace Game::Logics::Shop {

class GameShopCategoryCell : public GameShopCategoryCellBase {
  public:
    static constexpr float TickSeconds = 1.0f;

    engine::Ref<engine::GameObject> _cellContainer;
    engine::Ref<engine::Text> _textName;
    engine::Ref<engine::Text> _refreshTime;
    engine::Ref<engine::GameObject> _btnRefresh;
    engine::Ref<Global::CommonAdButton> _btnAdRefresh;
    engine::Ref<engine::Text> _textPrice;
    engine::Ref<engine::GameObject> _refreshPanel;
    const Gameplay::GameShopCategoryConfig* _categoryConfig = nullptr;

    Gameplay::GameShopCategory Category() const override;
    void Init(const Gameplay::GameShopCategoryConfig& config) override;
    // The refresh panel: shown with manualRefresh, the ad option while firstRefresh holds.
    void UpdateRefreshBtn();
    // Rebuilds the goods cells from the category's draw.
    void RefreshGoods();
    // The clock; an Interval draw that has run out is renewed and redisplayed.
    void UpdateRefreshTime();
    void OnTime() { UpdateRefreshTime(); }
    // A card that offers discovered chains only shows the ones found since it was built (its
    // cells are rebuilt only when the offer changed).
    void OnShown() override;
    // The diamond refresh button: refreshCost diamonds ("钻石不足！" without them).
    void OnRefresh();
    // The end of the ad of the ad refresh: the day's free refresh is used.
    void OnAdRefresh();
    // A new draw, displayed.
    void ResetGoods();

  private:
    // The lines the card shows: the draw's, or every line of a Never category (of the
    // discovered chains only, for the spawner card).
    std::vector<const Gameplay::GameShopGoodsConfig*> OfferedLines() const;
    // Gives the card the height of its rows of goods.
    void FitHeight(int count);
    // The clock already shows `shown` in the current language.
    bool Unchanged(std::int64_t shown) const;
    // The card and the shop are shown (both are hidden by a zero scale).
    bool OnScreen() const;

    // What the clock's text shows (GameShopClock::Shown) and in which language; -1: none yet.
    // The text is made again only when either changes and the card is on screen (the shop
    // shows it again when it opens), so a closed shop's clock formats no text.
    std::int64_t _shownClock = -1;
    // The lines the goods cells show, in order.
    std::vector<const Gameplay::GameShopGoodsConfig*> _shown;
    engine::Language _shownLanguage = engine::Language::Chinese;
};

}  // namespace Game::Logics::Shop
