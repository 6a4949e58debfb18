/*
 * Checks loaded quest graphs against the catalogue and appends one message per problem instead of
 * stopping at the first. For each room it gathers the quests that can be walked to from the start,
 * then goes through the nodes in file order and tests the id, the reachability and the merge
 * conditions. The table of ids is shared by all rooms, while the reachable set is built anew for
 * each.
 */
#include <map>
#include <set>
#include <string>

#include "config/ContentReach.h"
#include "config/GameCatalogue.h"
#include "config/quest/QuestGraphLoader.h"

namespace Game::Logics::Gameplay {
namespace {

// The quests of `area` that its START node leads to through "postQuest" connections.
std::set<const GameQuestConfig*> Reachable(const GameQuestCategory& category,
                                           const GameQuestGraph& area) {
    std::set<const GameQuestConfig*> seen;
    std::vector<const GameQuestConfig*> todo = category.GetFirstQuests(area);
    while (!todo.empty()) {
        const GameQuestConfig* q = todo.back();
        todo.pop_back();
        // A quest that several others lead to is pushed more than once but expanded only on its
        // first visit, so a cycle of connections also ends.
        if (!seen.insert(q).second) continue;
        for (const GameQuestConfig* next : category.NextQuests(q->id))
            todo.push_back(next);
    }
    return seen;
}

}  // namespace

void CheckQuestContent(const GameCatalogue& catalogue, const GameQuestCategory& category,
                       std::vector<std::string>& problems) {
    // Computed once, as it depends on the catalogue alone. Conditions are compared with it and
    // take nothing out of it.
    const ChainSupplies supplies = ReachableSupplies(catalogue);
    std::map<std::string, std::string> idWhere;
    for (const auto& area : category.graphs) {
        auto reachable = Reachable(category, *area);
        const auto& nodes = area->nodes();
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            auto* node = dynamic_cast<const GameQuestNode*>(nodes[i].get());
            if (!node || !node->questConfig) continue;
            const GameQuestConfig& q = *node->questConfig;
            std::string at = area->file + ": /nodes/" + std::to_string(i) + "/questConfig";
            // emplace keeps the first holder of an id, so each later duplicate is reported against
            // that first place.
            if (auto [it, added] = idWhere.emplace(q.id, at); !added)
                problems.push_back(at + "/id: the quest id \"" + q.id + "\" is used by " +
                                   it->second + " too");
            if (!reachable.count(&q))
                problems.push_back(at + ": quest \"" + q.id +
                                   "\" cannot be reached from the room's START node");
            for (std::size_t k = 0; k < q.mergeConditions.size(); ++k) {
                const auto& c = q.mergeConditions[k];
                const GameUpgradeableConfig* chain = c.prefab ? c.prefab->Config : nullptr;
                auto found = chain ? supplies.find(chain) : supplies.end();
                // A level of 0 wraps to a huge index, fails the size test below and counts as a
                // supply of 0.
                auto level = static_cast<std::size_t>(c.level - 1);
                // Index 0 holds level 1: a condition for 3 items at level 2 reads entry 1 and is
                // reported when that is below 3.
                long long had = found != supplies.end() && level < found->second.size()
                                    ? found->second[level]
                                    : 0;
                if (had < c.quantity)
                    problems.push_back(at + "/mergeConditions/" + std::to_string(k) + ": " +
                                       std::to_string(c.quantity) + " of " +
                                       (c.prefab ? c.prefab->name : std::string("?")) +
                                       " at level " + std::to_string(c.level) +
                                       " cannot be made on the board from its spawners and chests");
            }
        }
    }
}

}  // namespace Game::Logics::Gameplay
