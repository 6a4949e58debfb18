/*
 * Runs one shop card: its goods, its refresh buttons and its countdown. The saved record decides
 * what a redrawn category shows, so ResetGoods changes the record first, then rebuilds the cells
 * from it and writes the new clock. A paid refresh, an ad refresh and an expired countdown all
 * meet in ResetGoods. _shown remembers the lines last built, and _shownClock with _shownLanguage
 * the clock text last written, so that unchanged parts are not redone.
 */
#include "shop/GameShopCategoryCell.h"

#include "config/ItemTemplate.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "database/board/GameItemUnlockDbo.h"
#include "database/shop/GameShopDbo.h"
#include "engine/Engine.h"
#include "engine/i18n/Localization.h"
#include "gameplay/board/GameContext.h"
#include "kit/Log.h"
#include "kit/util/Utils.h"
#include "shop/GameShopClock.h"
#include "shop/GameShopDraws.h"
#include "shop/GameShopGoodsCell.h"
#include "shop/GameShopPurchase.h"
#include "shop/ShopLook.h"
#include "shop/ShopWidgets.h"

namespace Game::Logics::Shop {
namespace {

using Database::DB;
using Gameplay::GameShopRefreshType;
using namespace ShopLook;

const GameShopConfig* Config() {
    auto* context = Gameplay::GameContext::Instance();
    return context ? context->shopConfig : nullptr;
}

}  // namespace

Gameplay::GameShopCategory GameShopCategoryCell::Category() const {
    // Before Init there is no configuration and the card answers DailyDeals, so it should be
    // initialised before it is looked up by category.
    return _categoryConfig ? _categoryConfig->category : GameShopCategory::DailyDeals;
}

void GameShopCategoryCell::Init(const Gameplay::GameShopCategoryConfig& config) {
    // Each call adds another interval, so Init is to be called once per card. The configuration is
    // kept by address and must outlive the card.
    AddInterval(TickSeconds, [this] { OnTime(); });
    _categoryConfig = &config;
    gameObject().name = Gameplay::GameShopCategoryNames.begin()[static_cast<int>(config.category)];
    if (engine::Text* t = _textName.Get()) GameShopPurchase::ShowCategoryTitle(*t, config);
    // A card that is never redrawn has no clock.
    if (engine::Text* t = _refreshTime.Get(); t && t->gameObject().parent())
        t->gameObject().parent()->SetActive(config.refreshType != GameShopRefreshType::Never);
    UpdateRefreshBtn();
    RefreshGoods();
    UpdateRefreshTime();
}

void GameShopCategoryCell::OnShown() {
    // Items discovered since the last build can add lines to such a card. The lists are compared
    // by line address and order, and the cells are rebuilt only if they differ.
    if (_categoryConfig && _categoryConfig->OffersDiscoveredOnly() && OfferedLines() != _shown)
        RefreshGoods();
    UpdateRefreshTime();
}

void GameShopCategoryCell::UpdateRefreshBtn() {
    if (!_categoryConfig) return;
    if (!_categoryConfig->manualRefresh) {
        SetShown(_refreshPanel.Get(), false);
        return;
    }
    if (engine::Text* t = _textPrice.Get()) t->text = std::to_string(_categoryConfig->refreshCost);
    SetShown(_btnRefresh.Get(), true);
    const GameShopInfo* info = DB::shopDbo().FindShopInfo(_categoryConfig->category);
    // The ad refresh is offered only while the record's firstRefresh is set; OnAdRefresh clears
    // it. Without a record the button stays hidden.
    SetShown(ButtonHolder(_btnAdRefresh.Get()), info && info->firstRefresh);
    SetShown(_refreshPanel.Get(), true);
}

void GameShopCategoryCell::RefreshGoods() {
    engine::GameObject* container = _cellContainer.Get();
    if (!_categoryConfig || !container) return;
    const std::vector<const GameShopGoodsConfig*> lines = OfferedLines();
    _shown = lines;
    for (const auto& child : container->children())
        if (!child->destroyRequested()) {
            // The old cell is switched off as well as destroyed, so it cannot show beside the new
            // ones if its removal comes later.
            child->SetActive(false);
            engine::Destroy(*child);
        }
    int shown = 0;
    for (const GameShopGoodsConfig* line : lines) {
        GameShopGoodsCell& cell = BuildGoodsCell(*container, *line);
        const int col = shown % Columns, row = shown / Columns;
        // Column 0 lies one pitch left of the centre, column 1 on it and column 2 one pitch right,
        // which centres a row of three. Rows go down from the container's origin, the first one
        // half a cell below it.
        cell.transform().localPosition = {(static_cast<float>(col) - 1) * GoodsPitchX,
                                          -GoodsSize.y / 2 - static_cast<float>(row) * GoodsPitchY,
                                          0};
        ++shown;
    }
    FitHeight(shown);
}

std::vector<const GameShopGoodsConfig*> GameShopCategoryCell::OfferedLines() const {
    std::vector<const GameShopGoodsConfig*> lines;
    // Callers must have checked _categoryConfig, as it is used here without a test. Cards that are
    // never redrawn take their lines from the configuration and not from the record.
    if (_categoryConfig->refreshType == GameShopRefreshType::Never) {
        // Every line in configuration order (a line added by an update shows at once).
        for (const auto& line : _categoryConfig->goodsList)
            if (!_categoryConfig->OffersDiscoveredOnly() ||
                (line.item && DB::itemUnlockDbo().IsUnlock(line.item->configId, 1)))
                lines.push_back(&line);
        return lines;
    }
    const GameShopInfo* info = DB::shopDbo().FindShopInfo(_categoryConfig->category);
    const std::vector<std::string> ids = info ? info->goodsIds : std::vector<std::string>{};
    if (static_cast<int>(ids.size()) < _categoryConfig->refreshNum)
        ZRKit::Log::Error("刷新数量>商品列表");
    for (const std::string& id : ids) {
        // The limit counts lines found, not ids read. With refreshNum 3 and ids a, b, c, d, where
        // b is no longer configured, the card shows a, c and d.
        if (static_cast<int>(lines.size()) >= _categoryConfig->refreshNum) break;
        if (const GameShopGoodsConfig* line = _categoryConfig->FindGoods(id)) lines.push_back(line);
    }
    return lines;
}

void GameShopCategoryCell::FitHeight(int count) {
    // Rounds up to whole rows: with three columns, 3 goods give 5 / 3 = 1 row and 4 give 6 / 3 =
    // 2. An empty card keeps the height of one row.
    const int rows = std::max(1, (count + Columns - 1) / Columns);
    const float height = HeaderHeight + static_cast<float>(rows) * GoodsPitchY + CardBottom - 16;
    engine::GameObject& root = gameObject();
    root.rect.size = {CardWidth, height};
    for (const char* part : {"Shadow", "Face"})
        if (engine::GameObject* o = root.Find(part)) o->rect.size = {CardWidth, height};
    // The header and the goods hang from the top edge.
    if (engine::GameObject* o = root.Find("Header")) o->transform.localPosition.y = height / 2;
    if (engine::GameObject* o = root.Find("Goods"))
        o->transform.localPosition.y = height / 2 - HeaderHeight;
}

void GameShopCategoryCell::UpdateRefreshTime() {
    if (!_categoryConfig) return;
    const std::int64_t now = ZRKit::Utils::GetTimeStamp();
    std::string text;
    // If a timed category has no record, this stays -1 and the empty text clears the clock.
    std::int64_t shown = -1;
    if (_categoryConfig->refreshType == GameShopRefreshType::EveryDay) {
        shown = GameShopClock::Shown(GameShopClock::UntilNewDay(now, DB::shopDbo().dayIndex));
        // Returning before _shownClock is stored matters: a card that is off screen still counts
        // as changed, so its text is written on the first update after it appears.
        if (Unchanged(shown) || !OnScreen()) return;
        text = GameShopClock::EveryDayText(now, DB::shopDbo().dayIndex);
    } else if (_categoryConfig->refreshType == GameShopRefreshType::Never) {
        shown = 0;  // no clock: the card is never redrawn
        if (Unchanged(shown) || !OnScreen()) return;
    } else if (const GameShopInfo* info = DB::shopDbo().FindShopInfo(_categoryConfig->category)) {
        const std::int64_t left = GameShopClock::Left(*info, _categoryConfig->refreshTime, now);
        // Tested before OnScreen, so an expired draw is replaced even while the shop is hidden.
        // ResetGoods calls this method again, so the redraw has to leave time on the clock or the
        // two would keep calling each other.
        if (left <= 0) {
            ResetGoods();
            return;  // the new draw's clock, shown by ResetGoods' call below
        }
        shown = GameShopClock::Shown(left);
        if (Unchanged(shown) || !OnScreen()) return;
        text = GameShopClock::LeftText(left);
    }
    _shownClock = shown;
    _shownLanguage = engine::Localization::Get().language();
    if (engine::Text* t = _refreshTime.Get()) t->text = text;
}

bool GameShopCategoryCell::OnScreen() const {
    // Hiding the shop scales the shop's own object and not its cards, so the parents are checked
    // up to the root.
    for (const engine::GameObject* o = &gameObject(); o; o = o->parent())
        if (o->transform.localScale.x == 0) return false;
    return true;
}

bool GameShopCategoryCell::Unchanged(std::int64_t shown) const {
    // The language is compared too, because the same remaining time needs new text after a
    // language switch.
    return shown == _shownClock && engine::Localization::Get().language() == _shownLanguage;
}

void GameShopCategoryCell::OnRefresh() {
    if (!_categoryConfig) return;
    // A balance equal to the cost is enough: at a cost of 10, a player with 10 diamonds ends at 0
    // and one with 9 gets the tip.
    if (DB::player().diamond < _categoryConfig->refreshCost) {
        GameShopPurchase::Tip(GameShopPurchase::Term("shop.tip.noDiamondRefresh"));
        return;
    }
    DB::player().ChangeDiamond(-_categoryConfig->refreshCost, true);
    DB::player().Save();
    ResetGoods();
}

void GameShopCategoryCell::OnAdRefresh() {
    if (!_categoryConfig) return;
    GameShopInfo* info = DB::shopDbo().FindShopInfo(_categoryConfig->category);
    // Once the flag is cleared, a repeated call ends here without a redraw.
    if (!info || !info->firstRefresh) return;
    info->firstRefresh = false;
    DB::shopDbo().Save();
    // ResetGoods does not touch the buttons, so the ad button is hidden here.
    UpdateRefreshBtn();
    ResetGoods();
}

void GameShopCategoryCell::ResetGoods() {
    const GameShopConfig* config = Config();
    if (!_categoryConfig || !config) return;
    GameShopDraws::RefreshGoods(DB::shopDbo(), *config, _categoryConfig->category,
                                ZRKit::Utils::GetTimeStamp(), engine::Random::Global());
    // Must follow the redraw of the record, since OfferedLines reads the new goods ids from it.
    RefreshGoods();
    UpdateRefreshTime();
}

}  // namespace Game::Logics::Shop
