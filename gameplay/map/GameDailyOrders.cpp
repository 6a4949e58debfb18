/*
 * Keeps the daily-order record in step with the calendar and settles orders against the board. The
 * start, a day change and a completed quest all lead to Renew, which draws only when the orders
 * are active and the recorded day is past. HandIn relies on IsMet, which relies on Count, so one
 * way of counting decides both what is shown and what may be taken. The state lives in the saved
 * record, not in this object, and onChanged follows each change.
 */
#include "gameplay/map/GameDailyOrders.h"

#include <string>

#include "config/GameCatalogue.h"
#include "config/quest/GameQuestCategory.h"
#include "database/DB.h"
#include "database/GameBagDbo.h"
#include "database/SaveScope.h"
#include "database/board/GameItemUnlockDbo.h"
#include "database/orders/DailyOrderDbo.h"
#include "database/quest/GameQuestDbo.h"
#include "engine/Random.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/map/DailyOrders.h"
#include "gameplay/map/QuestItems.h"
#include "kit/Log.h"
#include "kit/event/GameEvent.h"

namespace Game::Logics::Gameplay {
namespace {

using Database::DB;

// Null without a context or catalogue, or when no chain is found; Count then gives 0 and IsMet
// refuses the order.
const GameUpgradeableConfig* ChainOf(const Database::DailyOrderItemDbo& item) {
    auto* context = GameContext::Instance();
    return context && context->catalogue ? context->catalogue->FindChain(item.chainId) : nullptr;
}

}  // namespace

void GameDailyOrders::Awake() {
    // After the map and the spots have taken the event.
    ListenEvent(
        ZRKit::GameEvent::SystemDayChanged, [this](const std::any&) { Renew(); }, 2);
    // Every completed quest asks, but Renew does nothing until the orders are active, nor again
    // once today's are drawn.
    ListenEvent(
        ZRKit::GameEvent::GameplayQuestCompleted, [this](const std::any&) { Renew(); }, 2);
}

void GameDailyOrders::Start() {
    Renew();
}

void GameDailyOrders::OnDestroy() {
    ZRBehavior::OnDestroy();
}

bool GameDailyOrders::active() const {
    auto* context = GameContext::Instance();
    return context && context->questCategory &&
           DailyOrders::Active(*context->questCategory, DB::questDbo());
}

// Safe to call repeatedly: with day 120 recorded, a call on day 120 or 119 returns false, and one
// on day 121 draws.
bool GameDailyOrders::Renew() {
    const int today = DailyOrders::Today();
    // Only a later day brings new orders: a clock set back keeps today's (no redraw by
    // moving the date back and forth).
    if (!active() || today <= DB::dailyOrderDbo().day) return false;
    // active() has just returned true, so the context and its quest category exist.
    auto* context = GameContext::Instance();
    DailyOrders::Draw(DB::dailyOrderDbo(),
                      DailyOrders::Choices(*context->questCategory, DB::itemUnlockDbo()),
                      engine::Random::Global(), today);
    DB::dailyOrderDbo().Save();
    ZRKit::Log::Info("每日订单: " + std::to_string(DB::dailyOrderDbo().orders.size()) +
                     " 个新订单, 日期 " + std::to_string(today));
    // Told after the record is drawn and saved, so listeners read the new orders.
    onChanged.Invoke();
    return true;
}

int GameDailyOrders::Count(const Database::DailyOrderItemDbo& item) {
    GameBoard* board = QuestItems::Board();
    const GameUpgradeableConfig* chain = ChainOf(item);
    return board && chain ? board->GetItemCount(chain, item.level) : 0;
}

bool GameDailyOrders::IsMet(std::size_t index) const {
    const auto& orders = DB::dailyOrderDbo().orders;
    if (index >= orders.size() || orders[index].isCompleted) return false;
    for (const auto& item : orders[index].items)
        if (!ChainOf(item) || Count(item) < item.quantity) return false;
    // An order without items passes the loop untested, so it is refused here rather than handed in
    // for nothing.
    return !orders[index].items.empty();
}

bool GameDailyOrders::HandIn(std::size_t index) {
    auto* context = GameContext::Instance();
    GameBoard* board = QuestItems::Board();
    // Everything that can refuse the hand-in is tested before the first change, so false means
    // nothing was taken or paid.
    if (!IsMet(index) || !board || !context || !context->catalogue) return false;
    // A reference into the record, so setting isCompleted below changes what Save writes.
    Database::DailyOrderEntryDbo& order = DB::dailyOrderDbo().orders[index];
    {
        // The items taken, the rewards and the order handed in reach the disk in one write.
        Database::SaveScope together;
        // IsMet has shown that each chain exists and that the board holds the quantity asked.
        for (const auto& item : order.items)
            board->RemoveItem(ChainOf(item), item.level, item.quantity);
        // Must stay inside the block with the bag and the record: saved apart, an interruption
        // could leave items taken but rewards unpaid.
        board->RequestSave();
        for (const GameReward& reward : DailyOrders::Rewards(order, *context->catalogue))
            DB::bagDbo().AddProp(reward);
        // From here IsMet is false for this order, so a second call cannot pay it again.
        order.isCompleted = true;
        DB::dailyOrderDbo().Save();
    }
    ZRKit::Log::Info("每日订单完成: 第" + std::to_string(order.number) + "号");
    // Outside the block, so listeners run once the grouped save has closed, yet still before the
    // caller gets its result.
    onChanged.Invoke();
    return true;
}

}  // namespace Game::Logics::Gameplay
