/*
 * Checks that the quests of every room can be opened and fulfilled, adding a message for each
 * problem and carrying on. CheckQuestContent works through the rooms: CheckJoins tests the joins,
 * Reachable gives the quests START leads to, and each quest is then tested for a unique id, for
 * being reached and for goods the board can supply. The walk over quests uses the category's id
 * index, so that must be built first.
 */
#include <algorithm>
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
    // Holds the addresses of the configurations, which CheckQuestContent looks up with the address
    // of each node's own configuration.
    std::set<const GameQuestConfig*> seen;
    std::vector<const GameQuestConfig*> todo = category.GetFirstQuests(area);
    while (!todo.empty()) {
        const GameQuestConfig* q = todo.back();
        todo.pop_back();
        // A quest can be queued by several predecessors but is expanded once, which also ends the
        // walk when quests lead back to each other.
        if (!seen.insert(q).second) continue;
        // Without progress every join counts as passed, so this finds quests that may open.
        // Whether a join can ever open is tested separately in CheckJoins.
        for (const GameQuestConfig* next : category.NextQuests(q->id))
            todo.push_back(next);
    }
    return seen;
}

// The nodes of `area` reached from its START node through output ports, without passing
// `closed`.
std::set<const engine::GraphNode*> ReachedWithout(const GameQuestGraph& area,
                                                  const engine::GraphNode* closed) {
    // Unlike Reachable, this follows the raw connections through every node kind, since the nodes
    // before a join may be quests or other joins.
    std::set<const engine::GraphNode*> seen;
    if (area.nodes().empty()) return seen;
    std::vector<const engine::GraphNode*> todo = {area.nodes().front().get()};
    while (!todo.empty()) {
        const engine::GraphNode* n = todo.back();
        todo.pop_back();
        // The closed node is dropped before it is recorded or expanded, so neither it nor anything
        // that lies only behind it gets into the result.
        if (n == closed || !seen.insert(n).second) continue;
        for (const auto& port : n->ports())
            if (port->direction() == engine::PortDirection::Output)
                for (const engine::NodePort* to : port->GetConnections())
                    todo.push_back(to->node());
    }
    return seen;
}

// The longest chain of joins from `join` along their outputs (past the limit: a loop).
int JoinDepth(const GameQuestJoinNode& join, int depth) {
    // Returning the depth past the limit both stops a loop and marks it: a loop climbs to 17,
    // which the caller sees as more than 16. A plain chain of three joins gives 2 from its first
    // join, 1 from the second and 0 from the last.
    if (depth > GameQuestCategory::MaxJoinDepth) return depth;
    int deepest = depth;
    if (const engine::NodePort* out = join.GetPort(GameQuestCategory::OutputPostQuest))
        for (const engine::NodePort* to : out->GetConnections())
            if (auto* next = dynamic_cast<const GameQuestJoinNode*>(to->node()))
                deepest = std::max(deepest, JoinDepth(*next, depth + 1));
    return deepest;
}

// A join with nothing before or after it, one in a loop of joins, and one that waits for a
// quest that can only be reached through the join itself (it would never open).
void CheckJoins(const GameQuestGraph& area, std::vector<std::string>& problems) {
    const auto& nodes = area.nodes();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        auto* join = dynamic_cast<const GameQuestJoinNode*>(nodes[i].get());
        if (!join) continue;
        const std::string at = area.file + ": /nodes/" + std::to_string(i);
        const engine::NodePort* in = join->GetPort(GameQuestCategory::InputPreQuest);
        const engine::NodePort* out = join->GetPort(GameQuestCategory::OutputPostQuest);
        if (!in || in->GetConnections().empty())
            problems.push_back(at + ": a join with nothing on its \"preQuest\" input");
        if (!out || out->GetConnections().empty())
            problems.push_back(at + ": a join whose \"postQuest\" output leads nowhere");
        // The depth is counted forwards from each join, so in a chain of 18 joins the first has
        // depth 17 and is reported, while the second has 16 and is not. A join that merely leads
        // into a loop is reported as well.
        if (JoinDepth(*join, 0) > GameQuestCategory::MaxJoinDepth) {
            problems.push_back(at + ": joins that loop or follow each other more than " +
                               std::to_string(GameQuestCategory::MaxJoinDepth) + " deep");
            continue;
        }
        if (!in) continue;
        // Suppose quest A leads to the join, the join to quest B, and B back to the join's input.
        // With the join closed only A is reached, so the join is reported as waiting for B.
        const auto reached = ReachedWithout(area, join);
        for (const engine::NodePort* from : in->GetConnections())
            if (!reached.count(from->node()))
                problems.push_back(
                    at + ": the join waits for \"" + from->node()->name +
                    "\", which can only be reached through the join: it never opens");
    }
}

}  // namespace

void CheckQuestContent(const GameCatalogue& catalogue, const GameQuestCategory& category,
                       std::vector<std::string>& problems) {
    const ChainSupplies supplies = ReachableSupplies(catalogue);
    // Kept across all rooms, so an id used in two different rooms is found too. The value is the
    // path of the first use.
    std::map<std::string, std::string> idWhere;
    for (const auto& area : category.graphs) {
        CheckJoins(*area, problems);
        auto reachable = Reachable(category, *area);
        const auto& nodes = area->nodes();
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            auto* node = dynamic_cast<const GameQuestNode*>(nodes[i].get());
            if (!node || !node->questConfig) continue;
            const GameQuestConfig& q = *node->questConfig;
            std::string at = area->file + ": /nodes/" + std::to_string(i) + "/questConfig";
            // A failed emplace leaves the first entry in place, so a third use of an id is also
            // reported against the first.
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
                // Levels count from 1 and the supplies from 0, so level 3 reads entry 2. Level 0
                // becomes -1, which turns into a huge unsigned number and fails the size test
                // below instead of reading outside the list.
                auto level = static_cast<std::size_t>(c.level - 1);
                // A missing prefab, a chain without supplies and a level beyond the list all count
                // as a supply of 0, so any quantity of 1 or more is reported.
                long long had = found != supplies.end() && level < found->second.size()
                                    ? found->second[level]
                                    : 0;
                // With 4 items to be had, a condition for 4 passes and one for 5 is reported.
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
