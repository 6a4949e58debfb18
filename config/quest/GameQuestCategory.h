// The quest category: the rooms' quest graphs in order, the index from quest id to node and
// the walks the game asks of them. Loaded from assets/quests/QuestCategory.json and the graph
// files it names (see QuestGraphLoader.h); read-only once loaded.
//
//   auto quests = GameQuestCategory::Load(*catalogue);
//   quests->Init();
//   for (const GameQuestConfig* q : quests->GetFirstQuests()) ...
//   quests->OpenNextQuests("room1.sofa", DB::questDbo());   // GameplayQuestOpen per follower
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/quest/GameQuestGraph.h"
#include "config/quest/QuestProgress.h"

namespace Game::Logics::Gameplay {

class GameCatalogue;

class GameQuestCategory {
  public:
    static constexpr const char* OutputStartTask = "startTask";
    static constexpr const char* OutputPostQuest = "postQuest";
    static constexpr const char* InputPreQuest = "preQuest";
    static constexpr const char* InputEndTask = "endTask";
    static constexpr const char* SavePath = "Assets/Game/Res/Gameplay/Configs/General/任务组";
    static constexpr const char* Address = "quests/QuestCategory";

    // Loads the category and every graph it names; throws engine::ContentError with the
    // first problem. The catalogue gives the item templates and currencies.
    static std::shared_ptr<GameQuestCategory> Load(const GameCatalogue& catalogue);
    // The same, collecting every problem (the content checker).
    static std::shared_ptr<GameQuestCategory> Load(const GameCatalogue& catalogue,
                                                   std::vector<std::string>& problems);

    std::string questStartFx;  // the sparkle scattered over a spot ("✨")
    std::vector<std::unique_ptr<GameQuestGraph>> graphs;  // the rooms, in order

    // Builds the index from quest id to node; a duplicate id is logged and the first kept.
    void Init();
    // The quests the first room's START node points at, in connection order.
    std::vector<const GameQuestConfig*> GetFirstQuests() const;
    // The START quests of `area` (any room).
    std::vector<const GameQuestConfig*> GetFirstQuests(const GameQuestGraph& area) const;
    // Joins nest at most this deep (the content check refuses deeper ones and loops).
    static constexpr int MaxJoinDepth = 16;

    // Sends GameplayQuestOpen for each quest that follows `questId` now that it is handed in
    // (recorded in `progress`), in connection order.
    void OpenNextQuests(std::string_view questId, const QuestProgress& progress) const;
    // The quests that follow `questId`, in connection order, each once (empty for an unknown
    // id): directly, and through each join whose every input is handed in by `progress`.
    std::vector<const GameQuestConfig*> NextQuests(std::string_view questId,
                                                   const QuestProgress& progress) const;
    // The same with every join passed: the quests `questId` may lead to.
    std::vector<const GameQuestConfig*> NextQuests(std::string_view questId) const;

    // Every quest node of `area` is completed (a missing area is not).
    bool IsAreaCompleted(const GameQuestGraph* area, const QuestProgress& progress) const;
    // The same for the first room that holds `conf`.
    bool IsAreaCompleted(const GameQuestConfig& conf, const QuestProgress& progress) const;
    bool IsAllAreaCompleted(const QuestProgress& progress) const;

    // The room holding the quest `questId`, or null.
    const GameQuestGraph* AreaOf(std::string_view questId) const;
    // The room with `id`, or null.
    const GameQuestGraph* FindArea(std::string_view id) const;
    // The room after `area` in `graphs` order, or null for the last.
    const GameQuestGraph* NextArea(const GameQuestGraph& area) const;
    // The quest with `id`, or null (after Init).
    const GameQuestConfig* FindQuest(std::string_view id) const;
    const GameQuestNode* FindNode(std::string_view id) const;

    // Every quest configuration (owned here), in file order.
    const std::vector<std::unique_ptr<GameQuestConfig>>& configs() const { return _configs; }

  private:
    friend class QuestGraphLoader;
    std::vector<std::unique_ptr<GameQuestConfig>> _configs;
    std::map<std::string, const GameQuestNode*, std::less<>> _allQuestNodes;
};

}  // namespace Game::Logics::Gameplay
