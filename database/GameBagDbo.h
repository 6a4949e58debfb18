// The one dispatcher of rewards: currencies go to the player record (with their events and
// sounds), items go to the item queue. No stored state; a new one is made at every start.
#pragma once

#include "config/GameProp.h"
#include "config/GameReward.h"

namespace Game::Logics::Database {

struct GameBagDbo {
    // Adds `num` of the currency `prop` to the player (energy without the cap) and saves the
    // player record.
    void AddProp(const Gameplay::GameProp& prop, int num);
    // A currency reward as above; an item reward adds one item of the reward's template at
    // itemLevel to the item queue (rewardNum is not used).
    void AddProp(const Gameplay::GameReward& reward);
};

}  // namespace Game::Logics::Database
