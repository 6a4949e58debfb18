/*
 * Sells bag slots one at a time, using the number of slots owned to find the next price in the
 * config table. CanBuy guards the other two methods, and BuyNext takes the gold, raises the
 * capacity, saves both and then tells the views.
 */
#include "gameplay/bag/BagSlotPurchase.h"

#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "database/SaveScope.h"
#include "database/bag/GameInventoryDbo.h"
#include "engine/i18n/Localization.h"
#include "gameplay/board/GameContext.h"
#include "global/CommonTip.h"
#include "global/Context.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"

namespace Game::Logics::Gameplay {
namespace {

using Database::DB;

const GameBagConfig* Bag() {
    GameContext* context = GameContext::Instance();
    return context ? context->bagConfig : nullptr;
}

}  // namespace

bool BagSlotPurchase::CanBuy() {
    const GameBagConfig* bag = Bag();
    // A negative capacity is refused because NextCost casts it to an unsigned index. Without a
    // context there is no table and nothing is for sale.
    return bag && !DB::inventoryDbo().IsLimit(*bag) && DB::inventoryDbo().capacity >= 0;
}

int BagSlotPurchase::NextCost() {
    if (!CanBuy()) return 0;
    // The table is zero-based, so with 5 slots owned entry 5 prices the sixth.
    return Bag()->capacityConfigs[static_cast<std::size_t>(DB::inventoryDbo().capacity)].cost;
}

bool BagSlotPurchase::BuyNext() {
    if (!CanBuy()) return false;  // nothing left to sell (a second tap while a view rebuilds)
    const int cost = NextCost();
    if (DB::player().gold < cost) {
        if (Global::CommonTip* tip = Global::Context::tip().Get())
            tip->Show(engine::Localization::Get().Text(NoGoldTip));
        return false;
    }
    Database::SaveScope together;  // the gold and the slot in one write
    DB::player().ChangeGold(-cost, true);
    DB::player().Save();
    DB::inventoryDbo().capacity += 1;
    DB::inventoryDbo().Save();
    ZRKit::EventManager::Notify(ZRKit::GameEvent::GameplayInventoryRefresh);
    return true;
}

}  // namespace Game::Logics::Gameplay
