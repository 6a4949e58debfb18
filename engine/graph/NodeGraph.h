// The node-graph stand-in: a graph is an ordered list of nodes; a node has a kind, an id, a
// display name and named ports, each an input or an output; an output port connects to input
// ports of other nodes of the same graph, in the order the file lists the connections. Read
// from JSON:
//
//   { "nodes": [ {"id": "start", "type": "Start"}, {"id": "q1", "type": "Quest", ...} ],
//     "connections": [ {"from": "start.startTask", "to": "q1.preQuest"} ] }
//
// Which ports a kind has is told by the reader's caller (NodeKinds), and a kind's factory may
// read its own fields from the node's JSON. Every mistake (unknown kind, duplicate id, a
// connection to a missing node or port, input to input) is a ContentError naming the file and
// the path inside it.
//
//   NodeGraph graph = NodeGraph::Read(engine::Assets::Read("quests/Room1"), kinds);
//   for (NodePort* p : graph.nodes()[0]->GetPort("startTask")->GetConnections()) p->node();
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"

namespace engine {

enum class PortDirection { Input, Output };

class GraphNode;

class NodePort {
  public:
    NodePort(std::string fieldName, PortDirection direction, GraphNode& node)
        : _fieldName(std::move(fieldName)), _direction(direction), _node(&node) {}

    const std::string& fieldName() const { return _fieldName; }
    PortDirection direction() const { return _direction; }
    bool IsInput() const { return _direction == PortDirection::Input; }
    // The node that owns this port.
    GraphNode* node() const { return _node; }
    // The ports connected to this one, in connection order (outputs: their inputs; inputs:
    // the outputs that point at them).
    const std::vector<NodePort*>& GetConnections() const { return _connections; }

  private:
    friend class NodeGraph;
    std::string _fieldName;
    PortDirection _direction;
    GraphNode* _node;
    std::vector<NodePort*> _connections;
};

// One node. Kinds of the game derive from it to carry their fields.
class GraphNode {
  public:
    virtual ~GraphNode() = default;

    std::string id;    // unique within its graph; what connections name
    std::string kind;  // the "type" of the file
    std::string name;  // display name

    // The port declared by field `fieldName`, or null.
    NodePort* GetPort(std::string_view fieldName) const;
    const std::vector<std::unique_ptr<NodePort>>& ports() const { return _ports; }

  private:
    friend class NodeGraph;
    std::vector<std::unique_ptr<NodePort>> _ports;
};

// The kinds a graph may hold: per kind its ports and how to build the node.
struct NodeKind {
    struct Port {
        std::string field;
        PortDirection direction;
    };
    std::vector<Port> ports;
    // Builds the node from its JSON (default: a plain GraphNode). May throw ContentError.
    std::function<std::unique_ptr<GraphNode>(const JsonIn& node)> create;
};
using NodeKinds = std::map<std::string, NodeKind, std::less<>>;

class NodeGraph {
  public:
    NodeGraph() = default;
    NodeGraph(NodeGraph&&) noexcept = default;
    NodeGraph& operator=(NodeGraph&&) noexcept = default;

    // Reads `document` (an object with "nodes" and "connections", see above).
    static NodeGraph Read(const JsonIn& document, const NodeKinds& kinds);

    // Every node in file order (do not keep the pointers beyond the graph's life).
    const std::vector<std::unique_ptr<GraphNode>>& nodes() const { return _nodes; }
    // The node with `id`, or null.
    GraphNode* Find(std::string_view id) const;
    // The file the graph was read from, for messages.
    const std::string& file() const { return _file; }

    // Connects output `from` to input `to` (both of this graph), after any earlier connection.
    static void Connect(NodePort& from, NodePort& to);

  private:
    void ReadConnection(const JsonIn& connection);
    NodePort& PortRef(const JsonIn& at) const;

    std::string _file;
    std::vector<std::unique_ptr<GraphNode>> _nodes;
};

}  // namespace engine
