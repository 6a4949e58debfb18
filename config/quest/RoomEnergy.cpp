#include "config/quest/RoomEnergy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <sstream>

#include "config/GameCatalogue.h"
#include "config/quest/GameQuestCategory.h"
#include "config/quest/GameQuestGraph.h"
#include "gameplay/board/model/Item.h"

namespace Game::Logics::Gameplay {
namespace {

using Chain = const GameUpgradeableConfig*;

double LevelOnes(int level) {
    return Model::FirstLevelItemsIn(level);
}

// The spawner chains' levels on the starting board (the highest of each).
std::map<Chain, int> StartLevels(const GameCatalogue& catalogue) {
    std::map<Chain, int> levels;
    for (const StartCell& cell : catalogue.startBoard.cells)
        if (cell.item && cell.item->Config)
            levels[cell.item->Config] = std::max(levels[cell.item->Config], cell.level);
    return levels;
}

// The level a spawner chain's items on hand merge up to (level L takes 2^(L-1) level-1
// items), at least the level the starting board has and at most the chain's top.
int MergedLevel(const GameUpgradeableConfig& chain, double units, int startLevel) {
    const int merged = units >= 1 ? static_cast<int>(std::floor(std::log2(units))) + 1 : 1;
    return std::max(startLevel, std::min(chain.openLevel, merged));
}

// An energy spawner at the level the player has it in a room, and what one of its taps yields
// of each chain, in level-1 items.
struct Spawner {
    std::string name;  // "SeedBag 1"
    std::map<Chain, double> yield;
};

struct Sources {
    std::vector<Spawner> spawners;
    std::map<Chain, std::size_t> best;  // each chain's best spawner, an index into spawners
    // A chain no spawner makes but a merge of another chain's top level turns into (the seed
    // bag from the top seed paper): the chain it comes from and the level-1 items of that
    // chain one of it takes.
    struct Conversion {
        Chain from = nullptr;
        double items = 0;
    };
    std::map<Chain, Conversion> converted;
};

// The spawners as a room finds them: each chain merged from its items on hand (the starting
// board's and those earlier rooms' taps made).
Sources FindSources(const GameCatalogue& catalogue, const std::map<Chain, double>& onHand) {
    const auto startLevels = StartLevels(catalogue);
    Sources s;
    for (const auto& chain : catalogue.chains()) {
        auto at = startLevels.find(chain.get());
        auto held = onHand.find(chain.get());
        const int level = MergedLevel(*chain, held == onHand.end() ? 0 : held->second,
                                      at == startLevels.end() ? 1 : at->second);
        const GameUpgradeableData* d = chain->DataOf(level);
        if (!d || d->spawnType != SpawnType::Item || !d->isCostEnergy ||
            d->spawnMode != SpawnMode::Weight)
            continue;
        Spawner spawner{chain->prefab->name + " " + std::to_string(level), {}};
        for (const auto& e : d->spawnData)
            if (e.spawnItem && e.spawnItem->Config)
                spawner.yield[e.spawnItem->Config] += e.weight * LevelOnes(e.level);
        const std::size_t index = s.spawners.size();
        for (const auto& [made, perTap] : spawner.yield) {
            auto best = s.best.find(made);
            if (perTap > 0 &&
                (best == s.best.end() || perTap > s.spawners[best->second].yield.at(made)))
                s.best[made] = index;
        }
        s.spawners.push_back(std::move(spawner));
    }
    for (const auto& chain : catalogue.chains()) {
        const ItemTemplate* into = chain->convertItem;
        if (!into || !into->Config || s.best.count(into->Config) || !s.best.count(chain.get()))
            continue;
        s.converted[into->Config] = {chain.get(), LevelOnes(chain->openLevel)};
    }
    return s;
}

// How deep a starting cell lies under the fog: 0 open, 1 half fog, 2 full fog.
int FogDepth(const StartCell& cell) {
    if (!cell.fog) return 0;
    return cell.fog->fogStatus == "SetHalfFog" ? 1 : 2;
}

// The level-1 items of the starting board's cells at each fog depth.
std::array<std::map<Chain, double>, 3> StartItems(const GameCatalogue& catalogue) {
    std::array<std::map<Chain, double>, 3> items;
    for (const StartCell& cell : catalogue.startBoard.cells)
        if (cell.item && cell.item->Config)
            items[static_cast<std::size_t>(FogDepth(cell))][cell.item->Config] +=
                LevelOnes(cell.level);
    return items;
}

}  // namespace

std::vector<RoomEnergy> ExpectedRoomEnergy(const GameCatalogue& catalogue,
                                           const GameQuestCategory& quests) {
    const auto start = StartItems(catalogue);
    std::map<Chain, double> onHand = start[0];
    std::vector<RoomEnergy> rooms;
    for (const auto& area : quests.graphs) {
        const Sources sources = FindSources(catalogue, onHand);
        std::map<Chain, double> asked;
        for (const auto& node : area->nodes())
            if (auto* q = dynamic_cast<const GameQuestNode*>(node.get()); q && q->questConfig)
                for (const auto& c : q->questConfig->mergeConditions)
                    if (c.prefab && c.prefab->Config)
                        asked[c.prefab->Config] += c.quantity * LevelOnes(c.level);
        RoomEnergy room{area->id, area->file, 0, {}, {}};
        // One spawner's taps make all of its chains at once: it is tapped for the chain that
        // needs the most taps, and the others come along.
        std::vector<double> taps(sources.spawners.size(), 0);
        std::map<Chain, double> fromTaps;  // what each chain still needs after the items on hand
        // A converted chain is made of its source chain's items: what it still needs after the
        // items on hand is asked of the source chain, whose spawner pays for it.
        for (const auto& [chain, conversion] : sources.converted) {
            auto wanted = asked.find(chain);
            if (wanted == asked.end()) continue;
            ChainEnergy e;
            e.chain = chain->prefab->name;
            e.items = wanted->second;
            e.onHand = std::min(e.items, onHand[chain]);
            onHand[chain] -= e.onHand;
            const Spawner& spawner = sources.spawners[sources.best.at(conversion.from)];
            e.perTap = spawner.yield.at(conversion.from) / conversion.items;
            e.spawner = spawner.name;
            e.mergedFrom =
                conversion.from->prefab->name + " " + std::to_string(conversion.from->openLevel);
            e.energy = (e.items - e.onHand) / e.perTap;
            asked[conversion.from] += (e.items - e.onHand) * conversion.items;
            room.chains.push_back(std::move(e));
        }
        for (const auto& [chain, items] : asked) {
            if (sources.converted.count(chain)) continue;
            ChainEnergy e;
            e.chain = chain->prefab->name;
            e.items = items;
            e.onHand = std::min(items, onHand[chain]);
            onHand[chain] -= e.onHand;
            auto best = sources.best.find(chain);
            if (best != sources.best.end()) {
                const Spawner& spawner = sources.spawners[best->second];
                e.perTap = spawner.yield.at(chain);
                e.spawner = spawner.name;
                e.energy = (items - e.onHand) / e.perTap;
                taps[best->second] = std::max(taps[best->second], e.energy);
                fromTaps[chain] = items - e.onHand;
            } else if (items > e.onHand) {
                room.withoutSpawner.push_back(e.chain);
            }
            room.chains.push_back(std::move(e));
        }
        // What those taps make beyond this room's needs stays on the board for the next rooms.
        for (std::size_t s = 0; s < taps.size(); ++s) {
            room.energy += taps[s];
            for (const auto& [chain, perTap] : sources.spawners[s].yield) {
                auto need = fromTaps.find(chain);
                const bool servedHere = need != fromTaps.end() && sources.best.at(chain) == s;
                onHand[chain] += taps[s] * perTap - (servedHere ? need->second : 0);
            }
        }
        // The fog opens as the rooms are played: the half fog's cells during the first room,
        // the full fog's during the second.
        if (rooms.size() + 1 < start.size())
            for (const auto& [chain, items] : start[rooms.size() + 1])
                onHand[chain] += items;
        std::sort(room.chains.begin(), room.chains.end(),
                  [](const ChainEnergy& a, const ChainEnergy& b) { return a.chain < b.chain; });
        rooms.push_back(std::move(room));
    }
    return rooms;
}
void CheckRoomEnergy(const GameCatalogue& catalogue, const GameQuestCategory& quests,
                     std::vector<std::string>& problems) {
    const double bar = std::max(1, catalogue.generalConfig.maxEnergy);
    for (const RoomEnergy& room : ExpectedRoomEnergy(catalogue, quests)) {
        if (room.energy <= MaxRoomEnergyBars * bar) continue;
        auto costliest = std::max_element(
            room.chains.begin(), room.chains.end(),
            [](const ChainEnergy& a, const ChainEnergy& b) { return a.energy < b.energy; });
        std::ostringstream m;
        m << room.file << ": room \"" << room.room << "\" needs about " << std::llround(room.energy)
          << " energy by the spawn weights, more than " << MaxRoomEnergyBars
          << " full energy bars of " << bar;
        if (costliest != room.chains.end())
            m << " (" << costliest->chain << " alone costs " << std::llround(costliest->energy)
              << ")";
        problems.push_back(m.str());
    }
}

}  // namespace Game::Logics::Gameplay
