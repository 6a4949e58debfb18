// The presentation kind of a quest and whether it waits for a player level.
#pragma once

namespace Game::Logics::Gameplay {

// Every kind is completed the same way; only MergeGoal markers animate their icon.
enum class QuestType : int {
    Clean = 0,
    Fix = 1,
    MergeGoal = 2,
    MergeGrid = 3,
    Search = 4,
    Unlock = 5
};

// Level: the quest stays locked while the player's level is below its unlockLevel.
enum class QuestUnlockType : int { None = 0, Level = 1 };

}  // namespace Game::Logics::Gameplay
