#include "config/ContentReach.h"

#include <algorithm>
#include <map>

#include "config/GameCatalogue.h"
#include "gameplay/board/model/Item.h"
#include "gameplay/board/model/MergeBonus.h"

namespace Game::Logics::Gameplay {
namespace {

// How many items of one chain level the player can come by; Endless once a spawner that
// never runs out (its taps come back) makes them.
using Supply = long long;
constexpr Supply Endless = SupplyEndless;
constexpr int MaxRounds = 500;

Supply Add(Supply a, Supply b) {
    return std::min(Endless, a + b);
}
Supply Times(Supply a, Supply b) {
    return a == 0 || b == 0 ? 0 : (a >= Endless / b ? Endless : a * b);
}

using Supplies = ChainSupplies;

void Give(Supplies& s, const ItemTemplate* item, int level, Supply n) {
    if (!item || !item->Config || n <= 0) return;
    auto& levels = s[item->Config];
    levels.resize(static_cast<std::size_t>(item->Config->openLevel), 0);
    if (level >= 1 && level <= item->Config->openLevel)
        levels[static_cast<std::size_t>(level - 1)] =
            Add(levels[static_cast<std::size_t>(level - 1)], n);
}

// What `n` items of a spawner level make over the whole game, given to `out`.
void Spawn(const GameUpgradeableData& d, Supply n, Supplies& out) {
    if (d.spawnType != SpawnType::Item) return;
    for (const auto& entry : d.spawnData) {
        Supply made = 0;
        if (d.spawnMode == SpawnMode::Fixed)
            made = Times(n, entry.fixedAmount);  // a fixed sequence is spent once
        else if (d.spawnBehavior == SpawnBehavior::Cd)
            made = entry.weight > 0 ? Endless : 0;  // the taps come back
        else  // the expected share of the taps before the spawner goes
            made = entry.weight > 0
                       ? Times(n, std::max<Supply>(
                                      1, static_cast<Supply>(entry.weight * d.spawnCount)))
                       : 0;
        Give(out, entry.spawnItem, entry.level, made);
    }
}

}  // namespace

ChainSupplies ReachableSupplies(const GameCatalogue& cat) {
    Supplies start;
    for (const auto& chain : cat.chains())
        start[chain.get()].assign(static_cast<std::size_t>(chain->openLevel), 0);
    for (const StartCell& cell : cat.startBoard.cells)
        Give(start, cell.item, cell.level, 1);
    for (const ExpConfig& level : cat.expConfig.expConfigs)
        for (const GameReward& r : level.rewards)
            if (r.rewardType == RewardType::Item) Give(start, r.item, r.itemLevel, 1);

    // Each round counts again what the last round's supplies make; the counts only grow, and
    // a cycle that keeps growing is cut off at MaxRounds (its items are had by then).
    const GameGeneralConfig& general = cat.generalConfig;
    const Model::MergeBonusRule bonus{general.mergeRewardCondition,
                                      general.mergeRewardItem != nullptr};
    Supplies now = start;
    for (int round = 0; round < MaxRounds; ++round) {
        Supplies next = start;
        for (const auto& [chain, levels] : now) {
            for (int level = 1; level <= chain->openLevel; ++level) {
                Supply n = levels[static_cast<std::size_t>(level - 1)];
                if (n == 0) continue;
                if (const GameUpgradeableData* d = chain->DataOf(level)) Spawn(*d, n, next);
                if (level == chain->openLevel) continue;
                // Merges by the board's own rules: two make one a level up, converted at the
                // top of a converting chain, with the bonus from its level.
                Supply merged = n >= Endless ? Endless : Model::MergedFrom(n);
                Model::Item item;
                item.level = level;
                item.maxLevel = chain->openLevel;
                const Model::MergeResult result =
                    Model::MergeOf(item, chain->convertItem != nullptr);
                if (result.converted)
                    Give(next, chain->convertItem, chain->convertItem->level, merged);
                Give(next, chain->prefab, result.level, merged);
                if (Model::EarnsBonus(bonus, result.level, general.IsExcludeMergeReward(chain)))
                    Give(next, general.mergeRewardItem, general.mergeRewardLevel, merged);
            }
        }
        if (next == now) break;
        now = std::move(next);
    }
    return now;
}

void CheckEveryLevelReachable(const GameCatalogue& cat, std::vector<std::string>& problems) {
    Supplies now = ReachableSupplies(cat);
    for (const auto& chain : cat.chains()) {
        const auto& levels = now[chain.get()];
        auto missing = std::find(levels.begin(), levels.end(), 0);
        if (missing == levels.end()) continue;
        auto first = static_cast<int>(missing - levels.begin()) + 1;
        std::string which = first == chain->openLevel ? "level " + std::to_string(first)
                                                      : "levels " + std::to_string(first) + " to " +
                                                            std::to_string(chain->openLevel);
        problems.push_back(
            chain->file + ": /dataList/" + std::to_string(first - 1) + ": " + which + " of " +
            chain->prefab->name +
            " can never be had: nothing on the starting board, no spawner, chest, "
            "conversion, merge or reward makes " +
            (first == 1 ? std::string("it") : "two of level " + std::to_string(first - 1)));
    }
}

}  // namespace Game::Logics::Gameplay
