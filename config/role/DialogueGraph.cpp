/*
 * Reads a role's dialogue graph and lists its lines in the order they are reached. Reading builds
 * the nodes from a table of kinds, then checks the shape by running the same walk that later
 * callers use. A graph that passes has its start node at the front, which the accessor for that
 * node relies on.
 */
#include "config/role/DialogueGraph.h"

#include <algorithm>
#include <set>

#include "config/ContentReader.h"

namespace Game::Logics::Gameplay {
namespace {

using engine::JsonIn;
using engine::PortDirection;

// The members every node has; a kind reads its own besides.
void ReadNodeMembers(ContentReader& r) {
    // The values are dropped here; the members are asked for so that Finish accepts them as known.
    r["id"];
    r["type"];
    r.Optional("name");
}

engine::NodeKinds Kinds() {
    engine::NodeKinds kinds;
    kinds[DialogueStartNode::Kind] = {{{DialogueStartNode::OutputStart, PortDirection::Output}},
                                      [](const JsonIn& n) {
                                          ContentReader r(n);
                                          ReadNodeMembers(r);
                                          r.Finish();
                                          return std::make_unique<DialogueStartNode>();
                                      }};
    kinds[DialogueNode::Kind] = {{{DialogueNode::InputPrev, PortDirection::Input},
                                  {DialogueNode::OutputNext, PortDirection::Output}},
                                 [](const JsonIn& n) {
                                     ContentReader r(n);
                                     ReadNodeMembers(r);
                                     auto node = std::make_unique<DialogueNode>();
                                     node->content = r.Text("content");
                                     r.Finish();
                                     return node;
                                 }};
    return kinds;
}

}  // namespace

DialogueGraph DialogueGraph::Read(const JsonIn& document) {
    ContentReader r(document);
    r["nodes"];
    r.Optional("connections");
    // Only syntax, nodes and connections are settled here; the rules on the start node and on
    // reachability follow below.
    DialogueGraph result{engine::NodeGraph::Read(document, Kinds())};
    r.Finish();

    const auto& nodes = result.graph.nodes();
    JsonIn list = document["nodes"];
    if (nodes.empty() || !dynamic_cast<const DialogueStartNode*>(nodes.front().get()))
        list.Fail("a DialogueStartNode as the first node");
    // Runs after the front node is known to be the start, because the walk begins there.
    std::vector<const DialogueNode*> reached = result.Lines();
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        if (dynamic_cast<const DialogueStartNode*>(nodes[i].get()))
            list.At(i)["type"].Fail("one DialogueStartNode per graph (the first node)");
        // Lines joined only to each other, even in a ring, are refused too, since nothing leads to
        // them from the start.
        if (std::find(reached.begin(), reached.end(), nodes[i].get()) == reached.end())
            list.At(i)["id"].Fail("a line reached from the start node");
    }
    return result;
}

// The cast is unchecked, so call this only on a graph that came from Read; an empty graph has no
// front node.
const DialogueStartNode& DialogueGraph::Start() const {
    return static_cast<const DialogueStartNode&>(*graph.nodes().front());
}

std::vector<const DialogueNode*> DialogueGraph::Lines() const {
    std::vector<const DialogueNode*> lines;
    if (graph.nodes().empty()) return lines;
    std::set<const engine::GraphNode*> seen;
    std::vector<const engine::NodePort*> outputs;
    if (auto* start = graph.nodes().front()->GetPort(DialogueStartNode::OutputStart))
        outputs.push_back(start);
    // A breadth-first walk whose list grows while it runs, hence the index: push_back could
    // invalidate an iterator. If the start leads to a and b, and a leads to c, the result is a, b,
    // c.
    for (std::size_t k = 0; k < outputs.size(); ++k)
        for (const engine::NodePort* in : outputs[k]->GetConnections()) {
            auto* line = dynamic_cast<const DialogueNode*>(in->node());
            // The insert fails for a line met before, so lines that join again appear once and a
            // loop back ends the walk.
            if (!line || !seen.insert(line).second) continue;
            lines.push_back(line);
            // Not tested for null: the table of kinds gives every DialogueNode this port.
            outputs.push_back(line->GetPort(DialogueNode::OutputNext));
        }
    return lines;
}

}  // namespace Game::Logics::Gameplay
