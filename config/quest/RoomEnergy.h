// The static half of the balance lab: each room's expected energy from the spawn weights.
// A quest condition of `quantity` items of a chain at level L is worth quantity * 2^(L-1)
// level-1 items. The rooms are played in order with items on hand: the first room has the
// starting board's open cells; the fog opens as rooms are played, so the half-fogged cells'
// items join from the second room on and the fully fogged cells' from the third. A room takes what
// it asks for from the items on hand first; the rest comes from the chain's best spawner that costs
// energy, at the level its items on hand merge to (the starting board's, and those that earlier
// rooms' taps made: the tool barrel and the broom closet make each other now and then; at least
// the starting board's level): one tap (one energy) yields on average
// sum(weight * 2^(level-1)) level-1 items of the chain. A chain no
// spawner makes that a merge turns another chain's top level into (the seed bag) costs that
// chain's items: one seed bag is 2^(openLevel-1) level-1 seed papers. A spawner's taps
// make all its chains at once, so the room costs, for each spawner, the taps of its most wanted
// chain, and what those taps make beyond the room's needs is on hand for the rooms after it (a
// player taps for the wanted item and keeps the rest). Chests, rewards and the merge bonus are
// left out.
//
//   for (const RoomEnergy& room : ExpectedRoomEnergy(catalogue, quests))
//       std::cout << room.room << " " << room.energy << "\n";
#pragma once

#include <string>
#include <vector>

namespace Game::Logics::Gameplay {

class GameCatalogue;
class GameQuestCategory;

struct ChainEnergy {
    std::string chain;    // the chain's template name
    double items = 0;     // level-1 items the room's quests ask for
    double onHand = 0;    // of them, on hand: the starting board's and earlier rooms' taps'
    double perTap = 0;    // level-1 items one tap of the best spawner yields (0: none)
    std::string spawner;  // that spawner's template name and level ("SeedBag 1")
    // For a chain made by merging another chain's top level (the seed bag from seed paper):
    // that chain and level ("SeedBagEmpty 6"); its items are asked of the spawner above.
    std::string mergedFrom;
    double energy = 0;  // (items - fromStart) / perTap
};

struct RoomEnergy {
    std::string room;   // the room's id
    std::string file;   // its graph file, for messages
    double energy = 0;  // summed over the spawners: the taps of each one's costliest chain
    std::vector<ChainEnergy> chains;  // the chains its quests ask for, by name
    // Chains asked for that no spawner costing energy makes (chests or rewards only).
    std::vector<std::string> withoutSpawner;
};

std::vector<RoomEnergy> ExpectedRoomEnergy(const GameCatalogue& catalogue,
                                           const GameQuestCategory& quests);

// More energy than this many full energy bars for one room is not a room a player finishes.
inline constexpr double MaxRoomEnergyBars = 30;

// One message per room whose estimate is above MaxRoomEnergyBars full energy bars (maxEnergy
// each), naming the room's file and the chain that costs the most.
void CheckRoomEnergy(const GameCatalogue& catalogue, const GameQuestCategory& quests,
                     std::vector<std::string>& problems);

}  // namespace Game::Logics::Gameplay
