#include <map>
#include <set>

#include "config/GameCatalogue.h"
#include "config/quest/QuestGraphLoader.h"

namespace Game::Logics::Gameplay {
namespace {

// The lowest level of each chain the board can make: the start board's items, whatever the
// spawners and chests among them (and among their products) give, and every level above by
// merging (up to the chain's top, where a converting chain turns into its convert item).
std::map<const GameUpgradeableConfig*, int> ProducibleLevels(const GameCatalogue& catalogue) {
    std::map<const GameUpgradeableConfig*, int> lowest;
    std::vector<const GameUpgradeableConfig*> todo;
    auto reach = [&](const ItemTemplate* item, int level) {
        if (!item || !item->Config) return;
        auto [at, added] = lowest.emplace(item->Config, level);
        if (!added && at->second <= level) return;
        at->second = level;
        todo.push_back(item->Config);
    };
    for (const auto& cell : catalogue.startBoard.cells)
        if (cell.item) reach(cell.item, cell.level);
    while (!todo.empty()) {
        const GameUpgradeableConfig* chain = todo.back();
        todo.pop_back();
        int from = lowest[chain];
        for (int level = from; level <= chain->openLevel; ++level)
            if (const auto* data = chain->DataOf(level))
                for (const auto& s : data->spawnData)
                    reach(s.spawnItem, s.level);
        if (chain->convertItem) reach(chain->convertItem, chain->convertItem->level);
    }
    return lowest;
}

// The quests of `area` that its START node leads to through "postQuest" connections.
std::set<const GameQuestConfig*> Reachable(const GameQuestCategory& category,
                                           const GameQuestGraph& area) {
    std::set<const GameQuestConfig*> seen;
    std::vector<const GameQuestConfig*> todo = category.GetFirstQuests(area);
    while (!todo.empty()) {
        const GameQuestConfig* q = todo.back();
        todo.pop_back();
        if (!seen.insert(q).second) continue;
        for (const GameQuestConfig* next : category.NextQuests(q->id))
            todo.push_back(next);
    }
    return seen;
}

}  // namespace

void CheckQuestContent(const GameCatalogue& catalogue, const GameQuestCategory& category,
                       std::vector<std::string>& problems) {
    auto producible = ProducibleLevels(catalogue);
    std::map<std::string, std::string> idWhere;
    for (const auto& area : category.graphs) {
        auto reachable = Reachable(category, *area);
        const auto& nodes = area->nodes();
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            auto* node = dynamic_cast<const GameQuestNode*>(nodes[i].get());
            if (!node || !node->questConfig) continue;
            const GameQuestConfig& q = *node->questConfig;
            std::string at = area->file + ": /nodes/" + std::to_string(i) + "/questConfig";
            if (auto [it, added] = idWhere.emplace(q.id, at); !added)
                problems.push_back(at + "/id: the quest id \"" + q.id + "\" is used by " +
                                   it->second + " too");
            if (!reachable.count(&q))
                problems.push_back(at + ": quest \"" + q.id +
                                   "\" cannot be reached from the room's START node");
            for (std::size_t k = 0; k < q.mergeConditions.size(); ++k) {
                const auto& c = q.mergeConditions[k];
                const GameUpgradeableConfig* chain = c.prefab ? c.prefab->Config : nullptr;
                auto found = chain ? producible.find(chain) : producible.end();
                if (found == producible.end() || found->second > c.level)
                    problems.push_back(at + "/mergeConditions/" + std::to_string(k) + ": " +
                                       (c.prefab ? c.prefab->name : std::string("?")) +
                                       " at level " + std::to_string(c.level) +
                                       " cannot be made on the board from its spawners and chests");
            }
        }
    }
}

}  // namespace Game::Logics::Gameplay
