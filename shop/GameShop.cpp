/*
 * Builds the shop's cards from the configuration and then shows a chosen set by scaling them,
 * without creating or destroying cards again. Init brings the saved draws up to date first,
 * because a card reads its draw from the record while it is being built, and keeps the cards in
 * _cells. The entry points go through ShowShop, which sets each card's scale and layout flag, and
 * some then call ScrollTo to bring one card into place. A day change updates the record first and
 * the affected cards after it. Scale x of 0 means hidden for the shop and for a card alike.
 */
#include "shop/GameShop.h"

#include <algorithm>

#include "database/DB.h"
#include "database/shop/GameShopDbo.h"
#include "engine/Engine.h"
#include "engine/StateReport.h"
#include "engine/input/Input.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/board/GameContext.h"
#include "kit/event/GameEvent.h"
#include "kit/util/Utils.h"
#include "shop/GameShopCategoryCell.h"
#include "shop/GameShopDraws.h"

namespace Game::Logics::Shop {
namespace {

using Database::DB;
using Gameplay::GameShopRefreshType;

// The enum value is used directly as the index, so GameShopCategoryNames must list its names in
// the enum's order.
const char* CategoryName(GameShopCategory c) {
    return Gameplay::GameShopCategoryNames.begin()[static_cast<int>(c)].data();
}

}  // namespace

void GameShop::Awake() {
    _escapeListener = engine::Engine::Current().Service<engine::Input>().AddEscapeListener(
        [self = engine::Ref<GameShop>(this)] {
            // The listener holds a Ref, so it can tell that the shop is gone. It returns true only
            // when it has closed an open shop.
            if (!self || !self->IsShown()) return false;
            self->Hide();
            return true;
        });
    // What the screen shows, for scripts: whether the shop is open and its visible cards.
    _reportId = engine::Engine::Current().Service<engine::StateReport>().Add("shop", [this] {
        engine::Json cards = engine::Json::array();
        // A card left out by ShowShop keeps scale 0 while the shop is open, so both the shop and
        // the card are tested.
        for (const auto& cell : _cells)
            if (cell && IsShown() && cell->transform().localScale.x != 0)
                cards.push_back(CategoryName(cell->Category()));
        return engine::Json{{"shown", IsShown()}, {"cards", cards}};
    });
}

void GameShop::OnDestroy() {
    auto& engine = engine::Engine::Current();
    if (auto* input = engine.FindService<engine::Input>())
        input->RemoveEscapeListener(_escapeListener);
    // The report's callback captures a bare this, so it has to be removed before the shop goes
    // away. FindService can give null, which lets the shop be torn down without the service.
    if (auto* report = engine.FindService<engine::StateReport>()) report->Remove(_reportId);
    ShopViews::OnDestroy();
}

void GameShop::Init() {
    auto* context = Gameplay::GameContext::Instance();
    // Without a context or configuration nothing is marked as built, so a later call can still
    // build the cards. After a build, further calls do nothing, which keeps the cards and the day
    // listener from being doubled.
    if (_built || !context || !context->shopConfig) return;
    _built = true;
    const Gameplay::GameShopConfig& config = *context->shopConfig;
    // The record's draws: a day change missed while the game was closed, then every category
    // without a draw.
    GameShopDraws::Init(DB::shopDbo(), config, ZRKit::Utils::GetTimeStamp(),
                        engine::Random::Global());
    engine::GameObject* container = _categoryContainer.Get();
    if (container)
        for (const auto& child : container->children())
            engine::Destroy(*child);
    _cells.clear();
    for (const auto& category : config.gameShopCategories) {
        const CellPrefab& prefab = category.IsFreeAd() ? _freeAdCellPrefab : _cellPrefab;
        // A category whose template is not set gets no card, and CellOf then returns null for it.
        if (!prefab || !container) continue;
        GameShopCategoryCellBase& cell = prefab(*container);
        cell.gameObject().SetActive(true);
        cell.Init(category);
        _cells.emplace_back(&cell);
    }
    ListenEvent(ZRKit::GameEvent::SystemDayChanged, [this](const std::any&) { OnDayChanged(); });
}

void GameShop::OnDayChanged() {
    auto* context = Gameplay::GameContext::Instance();
    if (!context || !context->shopConfig) return;
    GameShopDraws::DayChanged(DB::shopDbo(), *context->shopConfig, ZRKit::Utils::GetTimeStamp(),
                              engine::Random::Global());
    // The cards show the new day at once: new daily draws, the ad refresh back.
    for (const auto& ref : _cells)
        if (auto* cell = dynamic_cast<GameShopCategoryCell*>(ref.Get())) {
            cell->UpdateRefreshBtn();
            if (cell->_categoryConfig &&
                cell->_categoryConfig->refreshType == GameShopRefreshType::EveryDay)
                cell->RefreshGoods();
        }
}

GameShopCategoryCellBase* GameShop::CellOf(GameShopCategory category) const {
    for (const auto& cell : _cells)
        if (cell && cell->Category() == category) return cell.Get();
    return nullptr;
}

void GameShop::ShowShop(std::initializer_list<GameShopCategory> categories) {
    gameObject().transform.localScale = {1, 1, 1};  // first, so a shown card is on screen
    for (const auto& ref : _cells) {
        GameShopCategoryCellBase* cell = ref.Get();
        if (!cell) continue;
        const bool shown =
            std::find(categories.begin(), categories.end(), cell->Category()) != categories.end();
        engine::GameObject& o = cell->gameObject();
        auto* element = o.GetComponent<engine::LayoutElement>();
        if (!element) element = &o.AddComponent<engine::LayoutElement>();
        // Scale alone would hide the card but leave its gap in the list; ignoring it in the layout
        // lets the shown cards close up.
        element->ignoreLayout = !shown;
        const float scale = shown ? 1.0f : 0.0f;
        // The scale must be set before OnShown, because a card writes its clock text only when
        // neither it nor a parent has scale x 0.
        o.transform.localScale = {scale, scale, 1};
        if (shown) cell->OnShown();
    }
    if (engine::ScrollList* scroll = _scroll.Get()) {
        scroll->StopMovement();
        if (scroll->content) scroll->content->transform.localPosition.y = 0;
    }
}

void GameShop::ScrollTo(GameShopCategory category) {
    engine::ScrollList* scroll = _scroll.Get();
    GameShopCategoryCellBase* cell = CellOf(category);
    if (!scroll || !scroll->content || !cell || cell->transform().localScale.x == 0) return;
    auto& ui = engine::Engine::Current().Service<engine::UiSystem>();
    ui.Layout();  // the cards just shown or hidden take their places first
    const engine::RectF view = ui.CanvasRectOf(scroll->gameObject());
    const engine::RectF content = ui.CanvasRectOf(*scroll->content);
    const engine::RectF card = ui.CanvasRectOf(cell->gameObject());
    // The distance the list can travel. With content 2000 high, a view of 800 and a card 600 below
    // the content's top, hidden is 1200 and share is 0.5. A card at 1500 would give 1.25, which is
    // clamped to 1, the list's end.
    const float hidden = content.h - view.h;
    if (hidden <= 0) return;  // everything fits: the list stays where it is
    // The card's top as a share of the range: 0 at the list's top, 1 at its end.
    const float share = std::clamp((card.y - content.y) / hidden, 0.0f, 1.0f);
    scroll->StopMovement();
    // The scroll position runs the other way from share: 1 is the list's top and 0 its end.
    scroll->SetVerticalNormalizedPosition(1 - share);
}

void GameShop::ShowGameShop() {
    ShowShop({GameShopCategory::FlashSale, GameShopCategory::DailyDeals, GameShopCategory::Spawners,
              GameShopCategory::AdFreeGold, GameShopCategory::AdFreeDiamond});
}

void GameShop::ShowDiamondShop() {
    ShowShop({GameShopCategory::FlashSale, GameShopCategory::DailyDeals, GameShopCategory::Spawners,
              GameShopCategory::AdFreeGold, GameShopCategory::AdFreeDiamond});
    // The diamond "+" leads to the card that gives diamonds, the list's last.
    ScrollTo(GameShopCategory::AdFreeDiamond);
}

void GameShop::ShowGoldShop() {
    ShowShop({GameShopCategory::GoldBuy});
    ScrollTo(GameShopCategory::GoldBuy);
}

void GameShop::ShowEnergyShop() {
    ShowShop({GameShopCategory::EnergyBuy});
    ScrollTo(GameShopCategory::EnergyBuy);
}

void GameShop::Hide() {
    // Only the scale changes, so the objects stay active and the cards' intervals go on.
    gameObject().transform.localScale = {0, 0, 1};
}

}  // namespace Game::Logics::Shop
