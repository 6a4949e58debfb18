// One quest: what it asks for, what it pays, how its marker looks and whether it waits for a
// player level. Read from its node in a room's quest graph (assets/quests/<room>.json).
#pragma once

#include <string>
#include <vector>

#include "config/GameReward.h"
#include "config/quest/GameQuestMergeCondition.h"
#include "config/quest/QuestType.h"

namespace Game::Logics::Gameplay {

struct GameQuestConfig {
    std::string name;               // the asset's name, for logs and analytics ("Q_Room1_Sofa")
    std::string id;                 // unique quest id: key of the progress record
    std::string questTitle;         // term key of the title in the quest lists
    std::string questDesc;          // term key of the description in the detail popup
    bool isCompletedShowAd = true;  // handing in also asks for a rewarded ad
    QuestUnlockType questUnlockType = QuestUnlockType::None;
    int unlockLevel = 0;  // player level needed when questUnlockType is Level
    QuestType questType = QuestType::MergeGoal;
    std::vector<GameQuestMergeCondition> mergeConditions;  // all must be met
    std::vector<GameReward> rewards;                       // paid in this order
};

}  // namespace Game::Logics::Gameplay
