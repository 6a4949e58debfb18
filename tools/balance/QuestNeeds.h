// What the open quests want, as the bot sees it: for each chain, the items wanted at each level
// and the highest level still short; and, over every quest not yet handed in, the
// highest level of each chain any of them will ask for (what is worth keeping at all).
//
//   QuestNeeds needs = QuestNeeds::Now();
//   if (needs.Wanted(chain, 3)) ...     // an open quest asks for level 3 or higher
#pragma once

#include <map>
#include <vector>

namespace Game::Logics::Gameplay {
class GameUpgradeableConfig;
struct GameQuestConfig;
}  // namespace Game::Logics::Gameplay

namespace balance {

using Chain = const Game::Logics::Gameplay::GameUpgradeableConfig*;

struct QuestNeeds {
    // Items of (chain, level) the open quests ask for, summed.
    std::map<Chain, std::map<int, int>> wanted;
    // The highest level of the chain an open quest asks for and the board and bag do not hold
    // enough of yet (0: none): what is worth making more of.
    std::map<Chain, int> topOpen;
    // The highest level of the chain any quest not handed in asks for (0: none).
    std::map<Chain, int> topLeft;
    // Open quests, in the rooms' order; those waiting for a player level too.
    std::vector<const Game::Logics::Gameplay::GameQuestConfig*> open;

    // From the quest record and the quest graphs now.
    static QuestNeeds Now();

    int Want(Chain chain, int level) const;
    // An open quest asks for this chain at `level` or above and is still short of it (so
    // items of `level` help).
    bool Wanted(Chain chain, int level) const;
    // Some quest still to come asks for this chain at `level` or above.
    bool Useful(Chain chain, int level) const;
};

// The open quest's level lock is lifted (or it has none).
bool Unlocked(const Game::Logics::Gameplay::GameQuestConfig& quest);
// Every item the quest asks for is on clear cells of the board or in the bag.
bool CanHandIn(const Game::Logics::Gameplay::GameQuestConfig& quest);

}  // namespace balance
