// A room's quest graph and its four node kinds. A START node's "startTask" output points at
// the room's first quests; a quest's "postQuest" output at the quests that open when it is
// handed in (any one of a quest's predecessors opens it); a join waits for all: the quests
// on its "postQuest" output open once every quest on its "preQuest" input is handed in (a
// join on a join's input counts once that one has passed); an END node's "endTask" input is
// never walked.
#pragma once

#include <memory>
#include <string>

#include "config/quest/GameQuestConfig.h"
#include "engine/graph/NodeGraph.h"

namespace Game::Logics::Gameplay {

class GameQuestStartNode : public engine::GraphNode {
  public:
    static constexpr const char* Kind = "GameQuestStartNode";
    GameQuestStartNode() { name = "START"; }
};

class GameQuestNode : public engine::GraphNode {
  public:
    static constexpr const char* Kind = "GameQuestNode";
    const GameQuestConfig* questConfig = nullptr;  // owned by the quest category

    // The package's own initialisation; the ports carry no values.
    void Init() {}
    // Display name = the quest configuration's asset name (an authoring aid).
    void OnChangeConfig() {
        if (questConfig) name = questConfig->name;
    }
};

class GameQuestJoinNode : public engine::GraphNode {
  public:
    static constexpr const char* Kind = "GameQuestJoinNode";
    GameQuestJoinNode() { name = "JOIN"; }
};

class GameQuestEndNode : public engine::GraphNode {
  public:
    static constexpr const char* Kind = "GameQuestEndNode";
    GameQuestEndNode() { name = "END"; }
};

struct GameQuestGraph {
    std::string id;     // the room id, kept in the progress record's openedRooms
    std::string title;  // term key of the room's name on the map
    std::string file;   // for messages
    engine::NodeGraph graph;

    const std::vector<std::unique_ptr<engine::GraphNode>>& nodes() const { return graph.nodes(); }
};

}  // namespace Game::Logics::Gameplay
