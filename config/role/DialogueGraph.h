// A cat's dialogue graph: the authoring form of its popup lines, one graph per role in
// assets/dialogues/<role asset>.json, in the node-graph stand-in's format:
//
//   { "nodes": [ {"id": "start", "type": "DialogueStartNode"},
//                {"id": "line1", "type": "DialogueNode", "content": "cats.mimi.dialogue.1"} ],
//     "connections": [ {"from": "start.start", "to": "line1.prev"} ] }
//
// The game shows the role file's dialogueConfigs; the content check holds the two together
// (every line of the graph is one of the role's and every role line has its node).
#pragma once

#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/graph/NodeGraph.h"

namespace Game::Logics::Gameplay {

class DialogueStartNode : public engine::GraphNode {
  public:
    static constexpr const char* Kind = "DialogueStartNode";
    static constexpr const char* OutputStart = "start";
    DialogueStartNode() { name = "对话开始"; }
};

class DialogueNode : public engine::GraphNode {
  public:
    static constexpr const char* Kind = "DialogueNode";
    static constexpr const char* InputPrev = "prev";
    static constexpr const char* OutputNext = "next";
    std::string content;  // the term key of the line
};

struct DialogueGraph {
    static constexpr const char* Folder = "dialogues";

    engine::NodeGraph graph;

    // Reads one graph; its first node must be its only DialogueStartNode and every line must be
    // reached from it. Throws engine::ContentError naming the file and the path.
    static DialogueGraph Read(const engine::JsonIn& document);

    const DialogueStartNode& Start() const;
    // Every line reached from the start node, nearest first, each once.
    std::vector<const DialogueNode*> Lines() const;
};

}  // namespace Game::Logics::Gameplay
