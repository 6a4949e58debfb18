// A quest condition against what the player holds: the items of the condition's chain and level
// on clear, non-temporary board cells and in the bag, and their removal when the quest is
// handed in (the board first, then the bag).
#pragma once

#include "config/quest/GameQuestMergeCondition.h"

namespace Game::Logics::Gameplay {

class GameBoard;

class QuestItems {
  public:
    // The scene's board, or null.
    static GameBoard* Board();
    // Items of `cond`'s chain at its level the player holds.
    static int Count(const GameQuestMergeCondition& cond);
    static bool IsMet(const GameQuestMergeCondition& cond) { return Count(cond) >= cond.quantity; }
    // Removes `cond.quantity` of them: board cells first in cell order, then the bag
    // (temporary duplicates are never taken: they are not counted either).
    static void Take(const GameQuestMergeCondition& cond);
    // The info button of a condition's item: the item detail panel for its chain and level.
    static void ShowInfo(const GameQuestMergeCondition& cond);
};

}  // namespace Game::Logics::Gameplay
