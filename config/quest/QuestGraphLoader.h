// Reads the quest category and the room graphs it names:
//   quests/QuestCategory.json  {"questStartFx": "✨", "graphs": ["quests/LivingRoom", ...]}
//   quests/<Room>.json         {"id", "title", "nodes": [...], "connections": [...]}
// A graph's first node is its START node; quest nodes carry their "questConfig" inline. Every
// problem names the file and the path inside it.
#pragma once

#include <string>
#include <vector>

#include "config/quest/GameQuestCategory.h"
#include "engine/Json.h"

namespace Game::Logics::Gameplay {

class QuestGraphLoader {
  public:
    QuestGraphLoader(const GameCatalogue& catalogue, GameQuestCategory& category,
                     std::vector<std::string>& problems)
        : _cat(catalogue), _category(category), _problems(problems) {}

    void Run();

    // The graph of one room file (a ContentError names what is wrong).
    void ReadGraph(const engine::JsonIn& document);

  private:
    const GameQuestConfig* ReadQuest(const engine::JsonIn& node);
    void CheckShape(const GameQuestGraph& graph, const engine::JsonIn& document);

    const GameCatalogue& _cat;
    GameQuestCategory& _category;
    std::vector<std::string>& _problems;
};

// The proofs the content checker adds: every condition can be made on the board (from the start
// board's items, its spawners and chests, and merging), every quest can be reached from its
// room's START node, every quest id is used once, and every text has its terms.
void CheckQuestContent(const GameCatalogue& catalogue, const GameQuestCategory& category,
                       std::vector<std::string>& problems);

}  // namespace Game::Logics::Gameplay
