/*
 * Builds a GameQuestCategory from its JSON file and the room graph files listed there. Load
 * creates the category and hands it to a QuestGraphLoader, whose Run passes each listed document
 * to ReadGraph; the node-graph reader then builds the nodes and calls back into ReadQuest for a
 * quest node's inline config. A ContentError thrown along the way becomes a line in the shared
 * problems list, so one broken room does not hide the problems of the next. The catalogue has to
 * be loaded first, because merge conditions and rewards are resolved against it.
 */
#include "config/quest/QuestGraphLoader.h"

#include <set>

#include "config/CatalogueLoader.h"
#include "config/ContentReader.h"
#include "config/GameCatalogue.h"
#include "engine/Assets.h"

namespace Game::Logics::Gameplay {
namespace {

using engine::JsonIn;
using engine::PortDirection;

// Kept in the order of QuestType's values, because ReadQuest casts the result of AsEnum straight
// to that enum: "Search" stands at index 4 and QuestType::Search is 4.
const std::initializer_list<std::string_view> QuestTypeNames = {"Clean",     "Fix",    "MergeGoal",
                                                                "MergeGrid", "Search", "Unlock"};
// The same rule holds for QuestUnlockType: None is 0 and Level is 1.
const std::initializer_list<std::string_view> UnlockTypeNames = {"None", "Level"};

}  // namespace

void QuestGraphLoader::Run() {
    // The outer try covers the category file itself: if it cannot be read or lists no graphs, that
    // is one problem and no room is read.
    try {
        ContentReader r(engine::Assets::Read(GameQuestCategory::Address));
        _category.questStartFx = r.Text("questStartFx");
        JsonIn list = r["graphs"];
        if (!list.IsArray() || list.Size() == 0) list.Fail("a list of room graph addresses");
        std::set<std::string> ids;
        list.ForEach([&](const JsonIn& address) {
            try {
                ReadGraph(engine::Assets::Read(address.AsString()));
                // ReadGraph appends a graph only after its own checks have passed, so back() is
                // the graph just read and a failed one never gets this far.
                const auto& added = _category.graphs.back();
                if (!ids.insert(added->id).second)
                    address.Fail("a room graph whose id \"" + added->id + "\" is not used before");
            } catch (const engine::ContentError& e) {
                _problems.push_back(e.what());
            }
        });
        // Runs after the list, so a failure here leaves the graphs already read in the category.
        r.Finish();
    } catch (const engine::ContentError& e) {
        _problems.push_back(e.what());
    }
}

const GameQuestConfig* QuestGraphLoader::ReadQuest(const JsonIn& node) {
    ContentReader r(node);
    auto conf = std::make_unique<GameQuestConfig>();
    conf->name = r.Text("name");
    conf->id = r.Text("id");
    conf->questTitle = r.Text("questTitle");
    conf->questDesc = r.Text("questDesc");
    // Optional members that the file leaves out keep the defaults of GameQuestConfig.
    if (auto ad = r.Optional("isCompletedShowAd")) conf->isCompletedShowAd = ad->AsBool();
    if (auto t = r.Optional("questUnlockType"))
        conf->questUnlockType = static_cast<QuestUnlockType>(t->AsEnum(UnlockTypeNames));
    if (auto l = r.Optional("unlockLevel")) conf->unlockLevel = l->AsInt();
    // Checked once both members are read, since the rule joins them: a Level quest with
    // unlockLevel 1 fails and one with 2 passes, while a None quest may have any number.
    if (conf->questUnlockType == QuestUnlockType::Level && conf->unlockLevel < 2)
        r["unlockLevel"].Fail("a player level of at least 2 for a Level quest");
    if (auto t = r.Optional("questType"))
        conf->questType = static_cast<QuestType>(t->AsEnum(QuestTypeNames));
    JsonIn conditions = r["mergeConditions"];
    if (!conditions.IsArray() || conditions.Size() == 0)
        conditions.Fail("a list of at least one merge condition");
    conditions.ForEach([&](const JsonIn& c) {
        ContentReader cr(c);
        GameQuestMergeCondition cond;
        cond.prefab = CatalogueLoader::TemplateRef(_cat, cr["prefab"], true);
        cond.quantity = cr.IntAtLeast("quantity", 1);
        cond.level = cr.Int("level");
        // The level is checked against the template found above, so the prefab has to be read
        // first.
        CatalogueLoader::CheckLevelIn(cr["level"], cond.prefab, cond.level);
        cr.Finish();
        conf->mergeConditions.push_back(cond);
    });
    r["rewards"].ForEach(
        [&](const JsonIn& rw) { conf->rewards.push_back(CatalogueLoader::ReadReward(_cat, rw)); });
    r.Finish();
    // The category owns the config through a unique_ptr, so the raw pointer returned here, which
    // the quest node keeps, stays valid when _configs grows.
    _category._configs.push_back(std::move(conf));
    return _category._configs.back().get();
}

void QuestGraphLoader::ReadGraph(const JsonIn& document) {
    ContentReader r(document);
    auto graph = std::make_unique<GameQuestGraph>();
    graph->id = r.Text("id");
    graph->title = r.Text("title");
    graph->file = document.file();

    engine::NodeKinds kinds;
    kinds[GameQuestStartNode::Kind] = {
        {{GameQuestCategory::OutputStartTask, PortDirection::Output}},
        [](const JsonIn&) { return std::make_unique<GameQuestStartNode>(); }};
    kinds[GameQuestJoinNode::Kind] = {
        {{GameQuestCategory::InputPreQuest, PortDirection::Input},
         {GameQuestCategory::OutputPostQuest, PortDirection::Output}},
        [](const JsonIn&) { return std::make_unique<GameQuestJoinNode>(); }};
    kinds[GameQuestEndNode::Kind] = {
        {{GameQuestCategory::InputEndTask, PortDirection::Input}},
        [](const JsonIn&) { return std::make_unique<GameQuestEndNode>(); }};
    // Only this factory captures the loader, because ReadQuest needs the catalogue and stores the
    // config in the category.
    kinds[GameQuestNode::Kind] = {{{GameQuestCategory::InputPreQuest, PortDirection::Input},
                                   {GameQuestCategory::OutputPostQuest, PortDirection::Output}},
                                  [this](const JsonIn& n) {
                                      auto node = std::make_unique<GameQuestNode>();
                                      node->questConfig = ReadQuest(n["questConfig"]);
                                      // Called after questConfig is assigned, so it runs with the
                                      // new config in place.
                                      node->OnChangeConfig();
                                      return node;
                                  }};
    // The graph reader checks the node list and the connections; the rest of the members here.
    r["nodes"];
    // This line and the one above drop their results: they name the two members to the reader
    // before Finish, while NodeGraph::Read takes the values from the document itself.
    r.Optional("connections");
    graph->graph = engine::NodeGraph::Read(document, kinds);
    r.Finish();
    CheckShape(*graph, document);
    _category.graphs.push_back(std::move(graph));
}

// Tests the built nodes but reports on the document's list, so it relies on both having the same
// order.
void QuestGraphLoader::CheckShape(const GameQuestGraph& graph, const JsonIn& document) {
    const auto& nodes = graph.nodes();
    JsonIn list = document["nodes"];
    // The empty test has to come first, as front() on an empty vector is undefined.
    if (nodes.empty() || !dynamic_cast<const GameQuestStartNode*>(nodes.front().get()))
        list.Fail("a GameQuestStartNode as the first node");
    // Starts at 1 because node 0 has just been proved to be the start node; another one at index 3
    // is reported at the "type" of entry 3.
    for (std::size_t i = 1; i < nodes.size(); ++i)
        if (dynamic_cast<const GameQuestStartNode*>(nodes[i].get()))
            list.At(i)["type"].Fail("one GameQuestStartNode per graph (the first node)");
}

// Returns a category even when problems were found, and it may then be only partly filled, so a
// caller has to look at the list before relying on it.
std::shared_ptr<GameQuestCategory> GameQuestCategory::Load(const GameCatalogue& catalogue,
                                                           std::vector<std::string>& problems) {
    auto category = std::make_shared<GameQuestCategory>();
    QuestGraphLoader(catalogue, *category, problems).Run();
    return category;
}

std::shared_ptr<GameQuestCategory> GameQuestCategory::Load(const GameCatalogue& catalogue) {
    std::vector<std::string> problems;
    auto category = Load(catalogue, problems);
    if (!problems.empty()) {
        std::string message = problems.front();
        // Three problems give the first one's text plus " (and 2 more problems)"; a single problem
        // is thrown unchanged.
        if (problems.size() > 1)
            message += " (and " + std::to_string(problems.size() - 1) + " more problems)";
        throw engine::ContentError(message);
    }
    return category;
}

}  // namespace Game::Logics::Gameplay
