/*
 * Sorts a reward into currency or item and hands it to the record that keeps it. A currency goes
 * through PlayerDbo's change operations, an item becomes a new entry of the item queue. Either way
 * the record is changed first and saved after; an incomplete reward is logged and changes nothing.
 */
#include "database/GameBagDbo.h"

#include "config/ItemTemplate.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "database/bag/GameItemQueueDbo.h"
#include "kit/Log.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"

namespace Game::Logics::Database {

using Gameplay::PropType;
using Gameplay::RewardType;

void GameBagDbo::AddProp(const Gameplay::GameProp& prop, int num) {
    PlayerDbo& player = DB::player();
    switch (prop.type) {
        case PropType::Gold:
            player.ChangeGold(num, true);
            break;
        case PropType::Diamond:
            player.ChangeDiamond(num, true);
            break;
        case PropType::Energy:
            // Checks no cap: at 95 of 100, a gain of 20 gives 115, and RestoreEnergy adds nothing
            // until the energy is below 100 again.
            player.ChangeEnergy(num, true, false, true);
            break;
        case PropType::Exp:
            player.ChangeExp(num, true);
            break;
    }
    player.Save();
}

void GameBagDbo::AddProp(const Gameplay::GameReward& reward) {
    if (reward.rewardType == RewardType::Prop) {
        if (!reward.prop) {
            ZRKit::Log::Error("a currency reward without its currency was not paid");
            return;
        }
        AddProp(*reward.prop, reward.rewardNum);
        return;
    }
    // Queue entries are told apart by chain id and level, so one without an id is turned away
    // here.
    if (!reward.item || reward.item->configId.empty()) {
        ZRKit::Log::Error("an item reward without its item's chain was not given");
        return;
    }
    // Rewarded items wait in the item queue; its button on the board shows the first one.
    Gameplay::GameUpgradeableItemDbo entry;
    entry.typeOrId = reward.item->configId;
    entry.level = reward.itemLevel;
    DB::itemQueueDbo().Add(std::move(entry));
    DB::itemQueueDbo().Save();
    // Sent after the entry is added, so a listener that reads the queue finds it.
    ZRKit::EventManager::Notify(ZRKit::GameEvent::GameplayItemQueueRefresh);
}

}  // namespace Game::Logics::Database
