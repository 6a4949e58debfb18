/*
 * Builds a graph from JSON in two passes: first the nodes with their ports, then the connections
 * that refer to them as "node.port". Ports point at their node and at each other with raw
 * pointers; these hold because nodes and ports live on the heap behind unique_ptr, so growing the
 * vectors or moving the graph leaves their addresses alone. The checks rely on Fail not returning,
 * as the lines after them use what was checked.
 */
#include "engine/graph/NodeGraph.h"

namespace engine {

NodePort* GraphNode::GetPort(std::string_view fieldName) const {
    for (const auto& p : _ports)
        if (p->fieldName() == fieldName) return p.get();
    return nullptr;
}

GraphNode* NodeGraph::Find(std::string_view id) const {
    for (const auto& n : _nodes)
        if (n->id == id) return n.get();
    return nullptr;
}

// Records the link on both ports and checks nothing itself; direction, ownership and duplicates
// are checked in ReadConnection.
void NodeGraph::Connect(NodePort& from, NodePort& to) {
    from._connections.push_back(&to);
    to._connections.push_back(&from);
}

NodeGraph NodeGraph::Read(const JsonIn& document, const NodeKinds& kinds) {
    NodeGraph graph;
    graph._file = document.file();
    JsonIn nodes = document["nodes"];
    if (!nodes.IsArray()) nodes.Fail("an array of nodes");
    nodes.ForEach([&](const JsonIn& node) {
        if (!node.IsObject()) node.Fail("a node object");
        std::string id = node.String("id");
        // A dot in an id would break PortRef, which takes everything before the first dot as the
        // node id.
        if (id.empty() || id.find('.') != std::string::npos)
            node["id"].Fail("a node id without '.'");
        if (graph.Find(id)) node["id"].Fail("an id not used by an earlier node");
        std::string type = node.String("type");
        auto kind = kinds.find(type);
        if (kind == kinds.end()) {
            std::string known;
            for (const auto& [k, _] : kinds)
                known += (known.empty() ? "" : ", ") + k;
            node["type"].Fail("one of the node kinds " + known);
        }
        std::unique_ptr<GraphNode> made =
            kind->second.create ? kind->second.create(node) : std::make_unique<GraphNode>();
        // Set after the factory has run, so an id or kind it stored is overwritten, while its name
        // survives unless the JSON gives one.
        made->id = std::move(id);
        made->kind = type;
        if (auto name = node.Optional("name")) made->name = name->AsString();
        for (const auto& port : kind->second.ports)
            made->_ports.push_back(std::make_unique<NodePort>(port.field, port.direction, *made));
        graph._nodes.push_back(std::move(made));
    });
    // Runs once all nodes exist, so a connection may name any node whatever its place in the list.
    if (auto connections = document.Optional("connections")) {
        if (!connections->IsArray()) connections->Fail("an array of connections");
        connections->ForEach([&](const JsonIn& c) { graph.ReadConnection(c); });
    }
    return graph;
}

NodePort& NodeGraph::PortRef(const JsonIn& at) const {
    std::string ref = at.AsString();
    // "start.startTask" splits into node "start" and port "startTask"; later dots would belong to
    // the port name.
    auto dot = ref.find('.');
    if (dot == std::string::npos) at.Fail("\"node.port\"");
    GraphNode* node = Find(std::string_view(ref).substr(0, dot));
    if (!node) at.Fail("a node of this graph");
    NodePort* port = node->GetPort(std::string_view(ref).substr(dot + 1));
    if (!port) at.Fail("a port of node \"" + node->id + "\" (" + node->kind + ")");
    return *port;
}

void NodeGraph::ReadConnection(const JsonIn& connection) {
    if (!connection.IsObject()) connection.Fail("a connection {\"from\", \"to\"}");
    JsonIn from = connection["from"], to = connection["to"];
    NodePort& out = PortRef(from);
    NodePort& in = PortRef(to);
    if (out.IsInput()) from.Fail("an output port");
    if (!in.IsInput()) to.Fail("an input port");
    if (out.node() == in.node()) to.Fail("a port of another node");
    // Looking through the output's list is enough, since Connect always writes both sides.
    for (NodePort* already : out.GetConnections())
        if (already == &in) to.Fail("a port not already connected to " + from.AsString());
    Connect(out, in);
}

}  // namespace engine
