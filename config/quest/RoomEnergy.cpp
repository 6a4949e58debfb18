#include "config/quest/RoomEnergy.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "config/GameCatalogue.h"
#include "config/quest/GameQuestCategory.h"
#include "config/quest/GameQuestGraph.h"

namespace Game::Logics::Gameplay {
namespace {

double LevelOnes(int level) {
    return std::ldexp(1.0, std::max(0, level - 1));
}

// The spawner chains' levels on the starting board (the highest of each).
std::map<const GameUpgradeableConfig*, int> StartLevels(const GameCatalogue& catalogue) {
    std::map<const GameUpgradeableConfig*, int> levels;
    for (const StartCell& cell : catalogue.startBoard.cells)
        if (cell.item && cell.item->Config)
            levels[cell.item->Config] = std::max(levels[cell.item->Config], cell.level);
    return levels;
}

struct Source {
    double perTap = 0;
    std::string spawner;
    // Set for a chain made by converting another chain's top level: the chain it comes from.
    const GameUpgradeableConfig* via = nullptr;
};

// The best energy spawner of each chain it makes, at the level the player starts with.
std::map<const GameUpgradeableConfig*, Source> BestSources(const GameCatalogue& catalogue) {
    const auto startLevels = StartLevels(catalogue);
    std::map<const GameUpgradeableConfig*, Source> best;
    for (const auto& chain : catalogue.chains()) {
        auto at = startLevels.find(chain.get());
        const int level = at == startLevels.end() ? 1 : at->second;
        const GameUpgradeableData* d = chain->DataOf(level);
        if (!d || d->spawnType != SpawnType::Item || !d->isCostEnergy ||
            d->spawnMode != SpawnMode::Weight)
            continue;
        std::map<const GameUpgradeableConfig*, double> yield;
        for (const auto& e : d->spawnData)
            if (e.spawnItem && e.spawnItem->Config)
                yield[e.spawnItem->Config] += e.weight * LevelOnes(e.level);
        for (const auto& [made, perTap] : yield)
            if (perTap > best[made].perTap)
                best[made] = {perTap, chain->prefab->name + " " + std::to_string(level)};
    }
    // A chain whose top level turns into another chain's item (seed paper into a seed bag)
    // makes that item too: one of it costs the level-1 items of the whole chain below it.
    for (const auto& chain : catalogue.chains()) {
        const ItemTemplate* into = chain->convertItem;
        auto from = best.find(chain.get());
        if (!into || !into->Config || from == best.end() || best.count(into->Config)) continue;
        best[into->Config] = {
            from->second.perTap / LevelOnes(chain->openLevel) * LevelOnes(into->level),
            from->second.spawner, chain.get()};
    }
    return best;
}

}  // namespace

std::vector<RoomEnergy> ExpectedRoomEnergy(const GameCatalogue& catalogue,
                                           const GameQuestCategory& quests) {
    const auto sources = BestSources(catalogue);
    std::map<const GameUpgradeableConfig*, double> start;
    for (const StartCell& cell : catalogue.startBoard.cells)
        if (cell.item && cell.item->Config) start[cell.item->Config] += LevelOnes(cell.level);
    std::vector<RoomEnergy> rooms;
    for (const auto& area : quests.graphs) {
        std::map<const GameUpgradeableConfig*, double> asked;
        for (const auto& node : area->nodes())
            if (auto* q = dynamic_cast<const GameQuestNode*>(node.get()); q && q->questConfig)
                for (const auto& c : q->questConfig->mergeConditions)
                    if (c.prefab && c.prefab->Config)
                        asked[c.prefab->Config] += c.quantity * LevelOnes(c.level);
        RoomEnergy room{area->id, area->file, 0, {}, {}};
        // One spawner's taps make all of its chains at once: it is tapped for the chain that
        // needs the most taps, and the others come along.
        std::map<std::string, double> tapsOf;
        // What converted chains cost, by the chain they come from: those taps come on top of
        // the ones for the chain's own items, as every converted item used up a whole chain.
        std::map<const GameUpgradeableConfig*, double> convertedOf, ownOf;
        for (const auto& [chain, items] : asked) {
            ChainEnergy e;
            e.chain = chain->prefab->name;
            e.items = items;
            e.fromStart = std::min(items, start[chain]);
            start[chain] -= e.fromStart;
            auto source = sources.find(chain);
            if (source != sources.end()) {
                e.perTap = source->second.perTap;
                e.spawner = source->second.spawner;
                e.energy = (items - e.fromStart) / e.perTap;
                if (source->second.via)
                    convertedOf[source->second.via] += e.energy;
                else
                    ownOf[chain] = e.energy;
                tapsOf[e.spawner] = std::max(tapsOf[e.spawner], e.energy);
            } else if (items > e.fromStart) {
                room.withoutSpawner.push_back(e.chain);
            }
            room.chains.push_back(std::move(e));
        }
        for (const auto& [from, taps] : convertedOf) {
            const std::string& spawner = sources.at(from).spawner;
            tapsOf[spawner] = std::max(tapsOf[spawner], ownOf[from] + taps);
        }
        for (const auto& [spawner, taps] : tapsOf)
            room.energy += taps;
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
