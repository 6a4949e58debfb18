#include "database/GameBagDbo.h"

#include "database/DB.h"
#include "gameplay/board/config/ItemTemplate.h"
#include "kit/Log.h"

namespace Game::Logics::Database {

using Gameplay::PropType;
using Gameplay::RewardType;

void GameBagDbo::AddProp(const Gameplay::GameProp& prop, int num) {
    PlayerDbo& player = DB::player;
    switch (prop.type) {
        case PropType::Gold:
            player.ChangeGold(num, true);
            break;
        case PropType::Diamond:
            player.ChangeDiamond(num, true);
            break;
        case PropType::Energy:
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
    // Rewarded items reach the board through the item queue, which is not built yet: say so
    // loudly rather than lose the reward without a trace.
    ZRKit::Log::Error("item reward not delivered (no item queue yet): " +
                      (reward.item ? reward.item->name : std::string("<no template>")) + " level " +
                      std::to_string(reward.itemLevel));
}

}  // namespace Game::Logics::Database
