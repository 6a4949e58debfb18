#include "config/quest/QuestOrder.h"

#include <set>

#include "config/quest/GameQuestCategory.h"
#include "config/quest/GameQuestGraph.h"

namespace Game::Logics::Gameplay {
namespace {

std::string_view QuestId(const engine::GraphNode& node) {
    auto* q = dynamic_cast<const GameQuestNode*>(&node);
    return q && q->questConfig ? std::string_view(q->questConfig->id) : std::string_view();
}

// The nodes whose outputs lead into `node`'s inputs.
std::vector<const engine::GraphNode*> Before(const engine::GraphNode& node) {
    std::vector<const engine::GraphNode*> before;
    for (const auto& port : node.ports())
        if (port->IsInput())
            for (const engine::NodePort* from : port->GetConnections())
                before.push_back(from->node());
    return before;
}

}  // namespace

bool CanOpenBefore(const GameQuestGraph& area, std::string_view later, std::string_view earlier) {
    // Passed: START, and every quest or join that can be passed with `earlier` never handed
    // in. A quest is reached (open) once one node before it has passed; `later` counts as soon
    // as it is reached.
    std::set<const engine::GraphNode*> passed;
    for (const auto& node : area.nodes())
        if (dynamic_cast<const GameQuestStartNode*>(node.get())) passed.insert(node.get());
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& node : area.nodes()) {
            const engine::GraphNode* n = node.get();
            if (passed.count(n)) continue;
            const auto before = Before(*n);
            std::size_t done = 0;
            for (const engine::GraphNode* b : before)
                done += passed.count(b);
            if (dynamic_cast<const GameQuestJoinNode*>(n)) {
                if (before.empty() || done < before.size()) continue;
            } else if (dynamic_cast<const GameQuestNode*>(n)) {
                if (done == 0) continue;
                if (QuestId(*n) == later) return true;
                if (QuestId(*n) == earlier) continue;  // open, never handed in
            } else {
                continue;
            }
            passed.insert(n);
            grew = true;
        }
    }
    return false;
}

}  // namespace Game::Logics::Gameplay
