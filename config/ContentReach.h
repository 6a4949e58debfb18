// The proof that the content can be played through: every level of every chain can be had,
// starting from the board of a new game and the level-up rewards, by spawning, opening chests,
// merging two equal items, converting a chain's top level and the merge bonus.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace Game::Logics::Gameplay {

class GameCatalogue;
class GameUpgradeableConfig;

// How many items of each level of each chain the player can come by over the whole game
// (entry k: level k + 1); SupplyEndless once a spawner that never runs out makes them.
using ChainSupplies = std::map<const GameUpgradeableConfig*, std::vector<long long>>;
inline constexpr long long SupplyEndless = 1LL << 50;
ChainSupplies ReachableSupplies(const GameCatalogue& catalogue);

// One message per chain with levels that can never be had, naming the chain's file and the
// first such level (the levels above it follow from it and are not reported again).
void CheckEveryLevelReachable(const GameCatalogue& catalogue, std::vector<std::string>& problems);

}  // namespace Game::Logics::Gameplay
