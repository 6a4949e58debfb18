/*
 * Answers questions about the order and completion of quests by walking the rooms' graphs. Init
 * builds an index from quest id to node, and FindNode, FindQuest, NextQuests and OpenNextQuests
 * depend on it, so it must run before them. The other queries scan the graphs directly. Progress
 * is passed in by the caller and not stored here.
 */
#include "config/quest/GameQuestCategory.h"

#include "kit/Log.h"
#include "kit/event/EventManager.h"

namespace Game::Logics::Gameplay {
namespace {

// The quests connected to `port`, in connection order; other node kinds are skipped.
std::vector<const GameQuestConfig*> QuestsOn(const engine::NodePort* port) {
    std::vector<const GameQuestConfig*> out;
    if (!port) return out;
    for (const engine::NodePort* p : port->GetConnections())
        if (auto* q = dynamic_cast<const GameQuestNode*>(p->node()); q && q->questConfig)
            out.push_back(q->questConfig);
    return out;
}

}  // namespace

// Clearing first lets Init run again. The index holds plain pointers to nodes owned by graphs, so
// it must be rebuilt whenever graphs changes.
void GameQuestCategory::Init() {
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

// The START node is found by its place, not its kind: it has to be the first node of the graph. If
// that node has no such port, the result is empty.
std::vector<const GameQuestConfig*> GameQuestCategory::GetFirstQuests(
    const GameQuestGraph& area) const {
    if (area.nodes().empty()) return {};
    return QuestsOn(area.nodes().front()->GetPort(OutputStartTask));
}

// Only the connections count here: a quest that several quests lead to is returned for each of
// them, whatever the progress of the others.
std::vector<const GameQuestConfig*> GameQuestCategory::NextQuests(std::string_view questId) const {
    const GameQuestNode* node = FindNode(questId);
    return node ? QuestsOn(node->GetPort(OutputPostQuest)) : std::vector<const GameQuestConfig*>{};
}

void GameQuestCategory::OpenNextQuests(std::string_view questId) const {
    // Each announcement reaches every listener before the next is sent.
    for (const GameQuestConfig* next : NextQuests(questId))
        ZRKit::EventManager::Notify(ZRKit::GameEvent::GameplayQuestOpen, next);
}

// Nodes that are not quests, or have no configuration, are passed over, so an area without quests
// counts as completed.
bool GameQuestCategory::IsAreaCompleted(const GameQuestGraph* area,
                                        const QuestProgress& progress) const {
    if (!area) return false;
    for (const auto& node : area->nodes())
        if (auto* q = dynamic_cast<const GameQuestNode*>(node.get()); q && q->questConfig)
            if (!progress.IsCompleted(q->questConfig->id)) return false;
    return true;
}

// Matches by id, so conf may be a copy; an id in no room gives false.
bool GameQuestCategory::IsAreaCompleted(const GameQuestConfig& conf,
                                        const QuestProgress& progress) const {
    for (const auto& area : graphs)
        for (const auto& node : area->nodes())
            if (auto* q = dynamic_cast<const GameQuestNode*>(node.get());
                q && q->questConfig && q->questConfig->id == conf.id)
                return IsAreaCompleted(area.get(), progress);
    return false;
}

// True when there are no rooms at all.
bool GameQuestCategory::IsAllAreaCompleted(const QuestProgress& progress) const {
    for (const auto& area : graphs)
        if (!IsAreaCompleted(area.get(), progress)) return false;
    return true;
}

// Scans the graphs because the index gives a node but not its room; it therefore works without
// Init.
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
    // Writing i + 1 < size() rather than i < size() - 1 matters for an empty list, where the
    // unsigned subtraction would wrap round. Rooms are compared by address, so a copy of a graph
    // finds nothing.
    for (std::size_t i = 0; i + 1 < graphs.size(); ++i)
        if (graphs[i].get() == &area) return graphs[i + 1].get();
    return nullptr;
}

const GameQuestNode* GameQuestCategory::FindNode(std::string_view id) const {
    // The map's std::less<> comparator allows the search with a string_view, without building a
    // std::string.
    auto found = _allQuestNodes.find(id);
    return found == _allQuestNodes.end() ? nullptr : found->second;
}

const GameQuestConfig* GameQuestCategory::FindQuest(std::string_view id) const {
    const GameQuestNode* node = FindNode(id);
    return node ? node->questConfig : nullptr;
}

}  // namespace Game::Logics::Gameplay
