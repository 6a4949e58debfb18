/*
 * Walks the rooms' quest graphs to tell which quests open next, which room holds a quest and which
 * rooms are done. Init fills the map from quest id to node that FindNode reads, and FindQuest,
 * NextQuests and OpenNextQuests all go through it. The room queries scan the graphs themselves
 * instead. Followers are gathered by CollectQuests, which looks through joins and asks JoinPasses
 * whether one is open. Progress comes from the caller and is only read here.
 */
#include "config/quest/GameQuestCategory.h"

#include <algorithm>

#include "kit/Log.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"

namespace Game::Logics::Gameplay {
namespace {

// Every quest that leads into the join (through joins on its input too) is handed in.
bool JoinPasses(const GameQuestJoinNode& join, const QuestProgress& progress, int depth) {
    // The cap ends the recursion when joins feed each other in a loop. Such a join counts as not
    // passed, so the quests behind it stay closed. The first join has depth 0, so one at depth 16
    // is still examined and one at 17 is refused.
    if (depth > GameQuestCategory::MaxJoinDepth) return false;
    const engine::NodePort* in = join.GetPort(GameQuestCategory::InputPreQuest);
    if (!in) return false;
    for (const engine::NodePort* p : in->GetConnections()) {
        if (auto* q = dynamic_cast<const GameQuestNode*>(p->node()); q && q->questConfig) {
            if (!progress.IsCompleted(q->questConfig->id)) return false;
        } else if (auto* j = dynamic_cast<const GameQuestJoinNode*>(p->node())) {
            if (!JoinPasses(*j, progress, depth + 1)) return false;
        }
    }
    // Only an unfinished quest or a closed join holds the join back: other node kinds on the input
    // are ignored, and an input without connections passes.
    return true;
}

// The quests on `port`, in connection order and each once: quest nodes, and the followers of
// each join that passes (every join when `progress` is null); other node kinds are skipped.
void CollectQuests(const engine::NodePort* port, const QuestProgress* progress, int depth,
                   std::vector<const GameQuestConfig*>& out) {
    // The starting port has depth 0 and each join followed adds one, so a loop of joins ends here.
    // A null port adds nothing, which lets callers hand over the result of GetPort unchecked.
    if (!port || depth > GameQuestCategory::MaxJoinDepth) return;
    for (const engine::NodePort* p : port->GetConnections()) {
        if (auto* q = dynamic_cast<const GameQuestNode*>(p->node()); q && q->questConfig) {
            // A quest may be reached both directly and through a join, or through two joins. It
            // keeps the place where it was first met.
            if (std::find(out.begin(), out.end(), q->questConfig) == out.end())
                out.push_back(q->questConfig);
        } else if (auto* j = dynamic_cast<const GameQuestJoinNode*>(p->node())) {
            // JoinPasses starts again at depth 0 because it walks backwards along inputs, while
            // the depth here counts the joins followed forwards.
            if (!progress || JoinPasses(*j, *progress, 0))
                CollectQuests(j->GetPort(GameQuestCategory::OutputPostQuest), progress, depth + 1,
                              out);
        }
    }
}

std::vector<const GameQuestConfig*> QuestsOn(const engine::NodePort* port,
                                             const QuestProgress* progress) {
    std::vector<const GameQuestConfig*> out;
    CollectQuests(port, progress, 0, out);
    return out;
}

}  // namespace

void GameQuestCategory::Init() {
    // Clearing first lets Init run again after the graphs change without keeping pointers to old
    // nodes. The map does not own the nodes, so it is valid only as long as the graphs hold them.
    _allQuestNodes.clear();
    for (const auto& area : graphs)
        for (const auto& node : area->nodes()) {
            auto* quest = dynamic_cast<const GameQuestNode*>(node.get());
            if (!quest || !quest->questConfig) continue;
            const std::string& id = quest->questConfig->id;
            auto found = _allQuestNodes.find(id);
            if (found != _allQuestNodes.end()) {
                ZRKit::Log::Error("任务[" + quest->questConfig->name + "]和[" +
                                  found->second->name + "]拥有相同ID");
                continue;
            }
            _allQuestNodes.emplace(id, quest);
        }
}

std::vector<const GameQuestConfig*> GameQuestCategory::GetFirstQuests() const {
    if (graphs.empty()) return {};
    return GetFirstQuests(*graphs.front());
}

std::vector<const GameQuestConfig*> GameQuestCategory::GetFirstQuests(
    const GameQuestGraph& area) const {
    if (area.nodes().empty()) return {};
    // The START node must be the first node of the graph; it is not searched for by kind. Without
    // progress, joins right behind START are looked through as if passed.
    return QuestsOn(area.nodes().front()->GetPort(OutputStartTask), nullptr);
}

std::vector<const GameQuestConfig*> GameQuestCategory::NextQuests(
    std::string_view questId, const QuestProgress& progress) const {
    const GameQuestNode* node = FindNode(questId);
    // The progress must already record questId as completed, or a join that waits for it still
    // counts as closed and its followers are left out.
    return node ? QuestsOn(node->GetPort(OutputPostQuest), &progress)
                : std::vector<const GameQuestConfig*>{};
}

std::vector<const GameQuestConfig*> GameQuestCategory::NextQuests(std::string_view questId) const {
    const GameQuestNode* node = FindNode(questId);
    return node ? QuestsOn(node->GetPort(OutputPostQuest), nullptr)
                : std::vector<const GameQuestConfig*>{};
}

// The whole list is built before the first announcement, so a listener that changes the progress
// does not alter which quests this call announces.
void GameQuestCategory::OpenNextQuests(std::string_view questId,
                                       const QuestProgress& progress) const {
    // Each announcement reaches every listener before the next is sent.
    for (const GameQuestConfig* next : NextQuests(questId, progress))
        ZRKit::EventManager::Notify(ZRKit::GameEvent::GameplayQuestOpen, next);
}

bool GameQuestCategory::IsAreaCompleted(const GameQuestGraph* area,
                                        const QuestProgress& progress) const {
    if (!area) return false;
    for (const auto& node : area->nodes())
        if (auto* q = dynamic_cast<const GameQuestNode*>(node.get()); q && q->questConfig)
            if (!progress.IsCompleted(q->questConfig->id)) return false;
    // A room without quest nodes also ends up here and counts as completed.
    return true;
}

// The quest is matched by id and not by address, so a copy of the configuration works too. An id
// found in no room gives false.
bool GameQuestCategory::IsAreaCompleted(const GameQuestConfig& conf,
                                        const QuestProgress& progress) const {
    for (const auto& area : graphs)
        for (const auto& node : area->nodes())
            if (auto* q = dynamic_cast<const GameQuestNode*>(node.get());
                q && q->questConfig && q->questConfig->id == conf.id)
                return IsAreaCompleted(area.get(), progress);
    return false;
}

bool GameQuestCategory::IsAllAreaCompleted(const QuestProgress& progress) const {
    for (const auto& area : graphs)
        if (!IsAreaCompleted(area.get(), progress)) return false;
    return true;
}

// The index gives a node but not its room, so the graphs are scanned.
const GameQuestGraph* GameQuestCategory::AreaOf(std::string_view questId) const {
    for (const auto& area : graphs)
        for (const auto& node : area->nodes())
            if (auto* q = dynamic_cast<const GameQuestNode*>(node.get());
                q && q->questConfig && q->questConfig->id == questId)
                return area.get();
    return nullptr;
}

const GameQuestGraph* GameQuestCategory::FindArea(std::string_view id) const {
    for (const auto& area : graphs)
        if (area->id == id) return area.get();
    return nullptr;
}

const GameQuestGraph* GameQuestCategory::NextArea(const GameQuestGraph& area) const {
    // Writing i + 1 < size keeps the unsigned arithmetic from wrapping when there are no graphs.
    // The room is compared by address, so a copy of a graph finds no successor.
    for (std::size_t i = 0; i + 1 < graphs.size(); ++i)
        if (graphs[i].get() == &area) return graphs[i + 1].get();
    return nullptr;
}

const GameQuestNode* GameQuestCategory::FindNode(std::string_view id) const {
    auto found = _allQuestNodes.find(id);
    return found == _allQuestNodes.end() ? nullptr : found->second;
}

const GameQuestConfig* GameQuestCategory::FindQuest(std::string_view id) const {
    const GameQuestNode* node = FindNode(id);
    return node ? node->questConfig : nullptr;
}

}  // namespace Game::Logics::Gameplay
