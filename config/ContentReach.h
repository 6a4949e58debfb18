// The proof that the content can be played through: every level of every chain can be had,
// starting from the board of a new game and the level-up rewards, by spawning, opening chests,
// merging two equal items, converting a chain's top level and the merge bonus.
#pragma once

#include <string>
#include <vector>

namespace Game::Logics::Gameplay {

class GameCatalogue;

// One message per chain with levels that can never be had, naming the chain's file and the
// first such level (the levels above it follow from it and are not reported again).
void CheckEveryLevelReachable(const GameCatalogue& catalogue, std::vector<std::string>& problems);

}  // namespace Game::Logics::Gameplay
