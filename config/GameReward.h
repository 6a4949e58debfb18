// A reward: a currency amount (Prop) or one board item at a level (Item).
#pragma once

#include "config/ConfigEnums.h"

namespace Game::Logics::Gameplay {

struct GameProp;
struct ItemTemplate;

struct GameReward {
    RewardType rewardType = RewardType::Prop;
    const GameProp* prop = nullptr;      // the currency, for Prop
    const ItemTemplate* item = nullptr;  // the item's template, for Item
    int itemLevel = 1;                   // the item's level, for Item
    int rewardNum = 0;                   // the amount, for Prop (an Item reward is one item)
};

}  // namespace Game::Logics::Gameplay
