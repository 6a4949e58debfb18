// The quest graphs: the node-graph format and its errors (file and path named), the walks of
// the quest category, and the content proofs of the checker.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "config/ContentCheck.h"
#include "config/GameCatalogue.h"
#include "config/map/MapRooms.h"
#include "config/quest/GameQuestCategory.h"
#include "config/quest/QuestGraphLoader.h"
#include "engine/Assets.h"
#include "engine/testing/Driver.h"
#include "global/GameClips.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"
#include "support/TempFolder.h"
#include "tests/catalogue/ContentDamage.h"

using namespace Game::Logics::Gameplay;
using engine::Json;

namespace {

// The tests here that write broken content copy this folder into a temporary one first and edit
// the copy, so the shipped files stay as they are.
const std::filesystem::path RealAssets = std::filesystem::path(MR_SOURCE_DIR) / "assets";

// The name differs from the id ("Q_rooma" against "rooma"), so a test can tell which of the two a
// node or a message shows. The default item and level must exist in the real catalogue, because
// reading a graph checks both.
Json Quest(const std::string& id, const std::string& item = "Flower", int level = 2) {
    return Json{
        {"name", "Q_" + id},
        {"id", id},
        {"questTitle", "t"},
        {"questDesc", "d"},
        {"mergeConditions", Json::array({{{"prefab", item}, {"quantity", 1}, {"level", level}}})},
        {"rewards", Json::array()}};
}

// Node and quest share one id here, but they are separate fields: a test may change the quest's id
// and leave the node's alone.
Json Node(const std::string& id) {
    return Json{{"id", id}, {"type", "GameQuestNode"}, {"questConfig", Quest(id)}};
}

// Both ends are written "node.port". `from` has to name an output port and `to` an input port, or
// the graph is refused.
Json Link(const std::string& from, const std::string& to) {
    return Json{{"from", from}, {"to", to}};
}

// A room: START -> a -> b, c; b -> d; c -> d; and an END node.
Json Room(const std::string& id = "room") {
    // The id goes in front of every quest node's id, so two rooms can be read into one category
    // without a clash. Tests damage the room by index, so the order matters: nodes are 0 start, 1
    // a, 2 b, 3 c, 4 d, 5 end; connections are 0 start-a, 1 a-b, 2 a-c, 3 b-d, 4 c-d, 5 d-end.
    return Json{{"id", id},
                {"title", "room.title"},
                {"nodes", Json::array({{{"id", "start"}, {"type", "GameQuestStartNode"}},
                                       Node(id + "a"),
                                       Node(id + "b"),
                                       Node(id + "c"),
                                       Node(id + "d"),
                                       {{"id", "end"}, {"type", "GameQuestEndNode"}}})},
                {"connections", Json::array({Link("start.startTask", id + "a.preQuest"),
                                             Link(id + "a.postQuest", id + "b.preQuest"),
                                             Link(id + "a.postQuest", id + "c.preQuest"),
                                             Link(id + "b.postQuest", id + "d.preQuest"),
                                             Link(id + "c.postQuest", id + "d.preQuest"),
                                             Link(id + "d.postQuest", "end.endTask")})}};
}

struct Progress : QuestProgress {
    std::set<std::string, std::less<>> done;
    bool IsCompleted(std::string_view id) const override { return done.count(id) > 0; }
};

// Holds the real catalogue and one category that grows with each Read, so reading two rooms gives
// two areas in that order. A test that needs a clean category within its own body has to reset
// `category` and `problems` itself.
struct Graphs : ::testing::Test {
    engine::testkit::Driver driver;
    std::shared_ptr<GameCatalogue> catalogue;
    GameQuestCategory category;
    std::vector<std::string> problems;

    // The root has to be set before the load, which reads the catalogue from it. The root is
    // shared by the whole process, so it is set again for every test.
    void SetUp() override {
        engine::Assets::SetRoot(RealAssets);
        catalogue = GameCatalogue::Load();
    }
    // Reads `room` as the file "quests/Test.json"; returns the error, or "" when it loads.
    std::string Read(const Json& room) {
        // No file is opened: the path given to JsonIn only serves to name the place in error
        // messages. Only a ContentError becomes a return value; another exception escapes and
        // fails the test.
        try {
            QuestGraphLoader(*catalogue, category, problems)
                .ReadGraph(engine::JsonIn(room, "assets/quests/Test.json"));
            // Runs after each read, since the walks and lookups of the tests follow it. On a
            // second Read it runs again over a category that already holds the first graph.
            category.Init();
            return "";
        } catch (const engine::ContentError& e) {
            return e.what();
        }
    }
    // Keeps the order of the quests, so comparing the result also checks the order in which they
    // are found.
    std::vector<std::string> Ids(const std::vector<const GameQuestConfig*>& quests) {
        std::vector<std::string> out;
        for (auto* q : quests)
            out.push_back(q->id);
        return out;
    }
};

}  // namespace

// Covers the walks over plain connections. An id the category does not know gives an empty list,
// the same answer as a quest followed only by END.
TEST_F(Graphs, AGraphIsReadWithItsPortsAndConnectionsInOrder) {
    ASSERT_EQ(Read(Room()), "");
    ASSERT_EQ(category.graphs.size(), 1u);
    EXPECT_EQ(category.graphs[0]->nodes().front()->name, "START");
    EXPECT_EQ(category.graphs[0]->nodes().back()->name, "END");
    EXPECT_EQ(category.graphs[0]->nodes()[1]->name, "Q_rooma");  // the quest's asset name
    EXPECT_EQ(Ids(category.GetFirstQuests()), std::vector<std::string>{"rooma"});
    EXPECT_EQ(Ids(category.NextQuests("rooma")), (std::vector<std::string>{"roomb", "roomc"}));
    EXPECT_EQ(Ids(category.NextQuests("roomd")), std::vector<std::string>{});  // END is skipped
    EXPECT_EQ(Ids(category.NextQuests("nope")), std::vector<std::string>{});
    auto* d = category.FindNode("roomd")->GetPort("preQuest");
    EXPECT_EQ(d->GetConnections().size(), 2u);  // two predecessors
    Progress p;
    p.done = {"rooma", "roomb"};  // either one opens d
    // Quest c is not handed in, yet d opens: a quest with several connections on its input needs
    // just one of them fulfilled. Waiting for all of them takes a join node.
    EXPECT_EQ(Ids(category.NextQuests("roomb", p)), std::vector<std::string>{"roomd"});
}

// Each case makes one edit to a sound room and expects part of the error text. Indices in the
// paths count from zero, so "/connections/1/to" is the target of the second connection. The last
// two cases check only the path, not the wording that follows it.
TEST_F(Graphs, ABrokenGraphIsRefusedNamingTheFileAndThePath) {
    struct Case {
        const char* what;
        std::function<void(Json&)> spoil;
        const char* message;
    } cases[] = {
        {"a connection to a missing node",
         [](Json& r) { r["connections"][1]["to"] = "zz.preQuest"; },
         "assets/quests/Test.json: /connections/1/to: expected a node of this graph"},
        {"a missing port", [](Json& r) { r["connections"][2]["from"] = "rooma.nextQuest"; },
         "assets/quests/Test.json: /connections/2/from: expected a port of node \"rooma\""},
        {"input to input", [](Json& r) { r["connections"][0]["from"] = "roomb.preQuest"; },
         "assets/quests/Test.json: /connections/0/from: expected an output port"},
        {"no START first",
         [](Json& r) {
             // The connection from START goes together with its node. Left in place it would name
             // a missing node, and the room would have a second error besides the one under test.
             r["nodes"].erase(0);
             r["connections"].erase(0);
         },
         "assets/quests/Test.json: /nodes: expected a GameQuestStartNode as the first node"},
        {"an unknown kind", [](Json& r) { r["nodes"][2]["type"] = "QuestNode"; },
         "assets/quests/Test.json: /nodes/2/type: expected one of the node kinds"},
        {"a repeated node id", [](Json& r) { r["nodes"][3]["id"] = "roomb"; },
         "assets/quests/Test.json: /nodes/3/id: expected an id not used by an earlier node"},
        {"an unknown item",
         [](Json& r) { r["nodes"][1]["questConfig"]["mergeConditions"][0]["prefab"] = "Cake"; },
         "assets/quests/Test.json: /nodes/1/questConfig/mergeConditions/0/prefab"},
        {"a level beyond the chain",
         [](Json& r) { r["nodes"][1]["questConfig"]["mergeConditions"][0]["level"] = 40; },
         "assets/quests/Test.json: /nodes/1/questConfig/mergeConditions/0/level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built afresh for every case, so that one edit does not carry over into the next.
        Json room = Room();
        c.spoil(room);
        // The Read after << runs only when the check fails, to print the message that came
        // instead.
        EXPECT_NE(Read(room).find(c.message), std::string::npos) << Read(room);
    }
}

// Goes through the full load from disk, where the other broken graphs are handed over as JSON. The
// damage points a connection at an output port where an input port is required.
TEST_F(Graphs, ABrokenFileStopsTheLoadWithItsName) {
    testsupport::TempFolder dir;
    std::filesystem::copy(RealAssets, dir.path(), std::filesystem::copy_options::recursive);
    Json room = Json::parse(std::ifstream(dir.path() / "quests/Kitchen.json"));
    room["connections"][0]["to"] = "fridge.postQuest";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the load reads the file.
    std::ofstream(dir.path() / "quests/Kitchen.json") << room.dump(2);
    engine::Assets::SetRoot(dir.path());
    // SetUp has already loaded from the real assets. Without clearing, content cached from there
    // could be used in place of the damaged copy.
    engine::Assets::ClearCache();
    try {
        GameQuestCategory::Load(*catalogue);
        FAIL() << "loaded";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find(
                      "quests/Kitchen.json: /connections/0/to: expected an input port"),
                  std::string::npos)
            << e.what();
    }
    // Root and cache are shared with the tests that follow, and the temporary folder is deleted
    // when this test returns.
    engine::Assets::SetRoot(RealAssets);
    engine::Assets::ClearCache();
}

// A repeated quest id is milder than a repeated node id: the latter refuses the graph, while this
// one loads and only logs that the two quests have the same ID, the later one named first.
TEST_F(Graphs, ADuplicateIdIsLoggedAndTheFirstKept) {
    Json room = Room();
    room["nodes"][3]["questConfig"]["id"] = "roomb";  // c claims b's id
    ASSERT_EQ(Read(room), "");
    EXPECT_TRUE(driver.Logged("任务[Q_roomc]和[Q_roomb]拥有相同ID"));
    EXPECT_EQ(Ids(category.NextQuests("roomb")), std::vector<std::string>{"roomd"});
}

TEST_F(Graphs, OpenNextQuestsAnnouncesInConnectionOrder) {
    ASSERT_EQ(Read(Room()), "");
    std::vector<std::string> heard;
    // The payload must hold exactly a `const GameQuestConfig*`, or any_cast throws. `this` is the
    // key by which the listener is removed below.
    ZRKit::EventManager::AddListener(
        ZRKit::GameEvent::GameplayQuestOpen, this,
        [&](const std::any& p) { heard.push_back(std::any_cast<const GameQuestConfig*>(p)->id); });
    Progress progress;
    progress.done = {"rooma"};
    category.OpenNextQuests("rooma", progress);
    category.OpenNextQuests("unknown", progress);
    // The listener writes to the local `heard` by reference, so it has to be gone before the test
    // returns. The quests are already in the list here: they are announced during the call to
    // OpenNextQuests.
    ZRKit::EventManager::RemoveListener(ZRKit::GameEvent::GameplayQuestOpen, this);
    EXPECT_EQ(heard, (std::vector<std::string>{"roomb", "roomc"}));
}

// A room whose finale waits for all: START -> a -> b, c; b, c -> join -> d; and d -> join2 <- c,
// join2 -> e (a join on a join's input).
Json JoinRoom() {
    // New nodes go in just before the last one, so END stays at the end. The order becomes 0
    // start, 1 ja, 2 jb, 3 jc, 4 jd, 5 je, 6 join, 7 join2, 8 end; the checker test relies on
    // "/nodes/6" being `join`.
    Json room = Room("j");
    room["nodes"].insert(room["nodes"].end() - 1, Node("je"));
    room["nodes"].insert(room["nodes"].end() - 1,
                         Json::object({{"id", "join"}, {"type", "GameQuestJoinNode"}}));
    room["nodes"].insert(room["nodes"].end() - 1,
                         Json::object({{"id", "join2"}, {"type", "GameQuestJoinNode"}}));
    // Replaces all of Room's connections, since b and c must no longer lead straight to d. The
    // inputs of join2 are the output of `join` and quest jd.
    room["connections"] = Json::array(
        {Link("start.startTask", "ja.preQuest"), Link("ja.postQuest", "jb.preQuest"),
         Link("ja.postQuest", "jc.preQuest"), Link("jb.postQuest", "join.preQuest"),
         Link("jc.postQuest", "join.preQuest"), Link("join.postQuest", "jd.preQuest"),
         Link("join.postQuest", "join2.preQuest"), Link("jd.postQuest", "join2.preQuest"),
         Link("join2.postQuest", "je.preQuest"), Link("je.postQuest", "end.endTask")});
    return room;
}

TEST_F(Graphs, AJoinOpensItsFollowersOnceEveryQuestBeforeItIsHandedIn) {
    ASSERT_EQ(Read(JoinRoom()), "");
    Progress p;
    struct Case {
        std::set<std::string, std::less<>> done;
        const char* handedIn;
        std::vector<std::string> opens;
    };
    // With a, b and c handed in, `join` passes and gives jd; it also leads to join2, but that
    // still waits for jd, so je is not listed. In the last case jd is handed in, yet join2 also
    // needs `join`, which waits for b, so nothing opens.
    const Case cases[] = {
        {{"ja", "jb"}, "jb", {}},                  // c is still open: the join waits
        {{"ja", "jc"}, "jc", {}},                  // and the other way round
        {{"ja", "jb", "jc"}, "jc", {"jd"}},        // both: the finale opens
        {{"ja", "jb", "jc"}, "jb", {"jd"}},        // whichever came last
        {{"ja", "jb", "jc", "jd"}, "jd", {"je"}},  // the join on a join's input has passed
        {{"ja", "jc", "jd"}, "jd", {}},            // not while b is open
    };
    for (const Case& c : cases) {
        p.done = c.done;
        EXPECT_EQ(Ids(category.NextQuests(c.handedIn, p)), c.opens) << c.handedIn;
    }
    // Without a progress every join is passed: where a quest may lead.
    EXPECT_EQ(Ids(category.NextQuests("jb")), (std::vector<std::string>{"jd", "je"}));
    // The walk goes through joins but stops at the first quest on each path, so jd is not listed
    // behind jb and jc.
    EXPECT_EQ(Ids(category.NextQuests("ja")), (std::vector<std::string>{"jb", "jc"}));
}

// Such a room still loads; the walk from START just finds nothing. Quests cut off like this are
// reported by the content checker, not by the reader.
TEST_F(Graphs, StartWithoutConnectionsYieldsNoFirstQuests) {
    Json room = Room();
    room["connections"].erase(0);
    ASSERT_EQ(Read(room), "");
    EXPECT_TRUE(category.GetFirstQuests().empty());
}

TEST_F(Graphs, AreasAreCompletedWhenEveryQuestNodeIs) {
    ASSERT_EQ(Read(Room("r1")), "");
    ASSERT_EQ(Read(Room("r2")), "");
    Progress p;
    // A null area counts as not completed, so a caller may pass on the result of a search that
    // found none.
    EXPECT_FALSE(category.IsAreaCompleted(nullptr, p));
    p.done = {"r1a", "r1b", "r1c"};
    EXPECT_FALSE(category.IsAreaCompleted(category.graphs[0].get(), p));
    p.done.insert("r1d");
    EXPECT_TRUE(category.IsAreaCompleted(category.graphs[0].get(), p));  // START and END ignored
    // This overload takes a quest and answers for the area that holds it.
    EXPECT_TRUE(category.IsAreaCompleted(*category.FindQuest("r1b"), p));
    EXPECT_FALSE(category.IsAllAreaCompleted(p));
    p.done.insert({"r2a", "r2b", "r2c", "r2d"});
    EXPECT_TRUE(category.IsAllAreaCompleted(p));
    EXPECT_EQ(category.NextArea(*category.graphs[0]), category.graphs[1].get());
}

// Reading accepts this room, because it only checks that items and levels exist. Whether a player
// can make an item or reach a quest is proved by the checker, from the board, rewards and bonuses
// of the catalogue.
TEST_F(Graphs, TheCheckerProvesEveryConditionMadeAndEveryQuestReached) {
    Json room = Room();
    room["nodes"][2]["questConfig"]["mergeConditions"][0]["prefab"] = "Diamond";  // no spawner
    room["nodes"][2]["questConfig"]["mergeConditions"][0]["level"] = 4;
    room["connections"].erase(2);  // c is reached by nothing
    ASSERT_EQ(Read(room), "");
    // A game that starts with a seed bag only (no level-up rewards, no merge bonus): flowers
    // can be made, diamonds cannot.
    for (auto& cell : catalogue->startBoard.cells)
        cell.item = nullptr;
    catalogue->expConfig.expConfigs.clear();
    catalogue->generalConfig.mergeRewardItem = nullptr;
    catalogue->startBoard.cells[0].item = catalogue->FindTemplate("SeedBag");
    CheckQuestContent(*catalogue, category, problems);
    // Exactly two: d is not reported, since b still leads to it. That b asks for something that
    // cannot be made does not count against the quests behind it.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find(
                  "/nodes/2/questConfig/mergeConditions/0: 1 of Diamond at level 4 cannot be made"),
              std::string::npos)
        << problems[0];
    EXPECT_NE(problems[1].find("quest \"roomc\" cannot be reached from the room's START node"),
              std::string::npos)
        << problems[1];
}

// Removes the room's connections from or to `port`.
void Drop(Json& room, const std::string& port) {
    // Builds a new list because erasing while looping would upset the iteration. Ports are
    // compared whole, so "join.preQuest" leaves the connections of "join2.preQuest" alone.
    Json kept = Json::array();
    for (const Json& c : room["connections"])
        if (c["from"] != port && c["to"] != port) kept.push_back(c);
    room["connections"] = kept;
}

TEST_F(Graphs, TheCheckerRefusesAJoinThatCanNeverOpen) {
    struct Case {
        const char* what;
        std::function<void(Json&)> damage;
        const char* problem;
    };
    // The first two cases cut every connection on one side of `join`. The third closes the ring
    // join, join2, join. In the last one jd feeds `join`, although jd opens only after `join` has
    // passed, so neither could ever come first.
    const Case cases[] = {
        {"nothing before it", [](Json& r) { Drop(r, "join.preQuest"); },
         "/nodes/6: a join with nothing on its \"preQuest\" input"},
        {"nothing after it", [](Json& r) { Drop(r, "join.postQuest"); },
         "/nodes/6: a join whose \"postQuest\" output leads nowhere"},
        {"a loop of joins",
         [](Json& r) { r["connections"].push_back(Link("join2.postQuest", "join.preQuest")); },
         "joins that loop or follow each other more than 16 deep"},
        {"waits for its own follower",
         [](Json& r) { r["connections"].push_back(Link("jd.postQuest", "join.preQuest")); },
         "/nodes/6: the join waits for \"Q_jd\", which can only be reached through the join"},
    };
    ASSERT_EQ(Read(JoinRoom()), "");
    // The undamaged room must give no problems at all; otherwise a message found below might not
    // come from the damage.
    CheckQuestContent(*catalogue, category, problems);
    EXPECT_EQ(problems, std::vector<std::string>{});  // the sound room
    for (const Case& c : cases) {
        Json room = JoinRoom();
        c.damage(room);
        // Without a new category the earlier rooms would stay in it, with the same quest ids, and
        // their problems would be reported again.
        category = GameQuestCategory();
        problems.clear();
        ASSERT_EQ(Read(room), "") << c.what;
        CheckQuestContent(*catalogue, category, problems);
        // One damage may cause further problems, such as quests that can no longer be reached, so
        // it is enough that the expected one is among them.
        bool named = false;
        for (const std::string& p : problems)
            named |= p.find(c.problem) != std::string::npos;
        EXPECT_TRUE(named) << c.what << ": " << testing::PrintToString(problems);
    }
}

TEST_F(Graphs, TheShippedRoomsBranchAndUseEveryKind) {
    auto real = GameQuestCategory::Load(*catalogue);
    real->Init();
    ASSERT_GE(real->graphs.size(), 6u);
    std::set<QuestType> kinds;
    std::size_t total = 0;
    bool twoFollowers = false, joins = false, levelLock = false, items = false, props = false;
    for (const auto& area : real->graphs) {
        int quests = 0;
        for (const auto& node : area->nodes()) {
            if (auto* q = dynamic_cast<const GameQuestNode*>(node.get())) {
                ++quests;
                kinds.insert(q->questConfig->questType);
                // Asked without a progress, so joins count as passed: a quest that feeds a join
                // leading to two quests has two followers here as well.
                twoFollowers |= real->NextQuests(q->questConfig->id).size() >= 2;
                levelLock |= q->questConfig->questUnlockType == QuestUnlockType::Level;
                for (const auto& r : q->questConfig->rewards)
                    (r.rewardType == RewardType::Item ? items : props) = true;
            }
            if (dynamic_cast<const GameQuestJoinNode*>(node.get()))
                joins |= node->GetPort("preQuest")->GetConnections().size() >= 2;
        }
        // The bounds per room do not imply the total below: six rooms of 12 quests would make 72,
        // short of the 100 required.
        EXPECT_GE(quests, 12) << area->id;
        EXPECT_LE(quests, 20) << area->id;
        total += static_cast<std::size_t>(quests);
    }
    EXPECT_GE(total, 100u);
    EXPECT_EQ(kinds.size(), 6u);
    EXPECT_TRUE(twoFollowers && joins && levelLock && items && props);
}

// Plays every shipped room through all its orders of hand-ins, instead of trusting that a join
// stands before the finale.
TEST_F(Graphs, EachShippedRoomsFinaleWaitsForEveryOtherQuestOfItsRoom) {
    auto real = GameQuestCategory::Load(*catalogue);
    real->Init();
    for (const auto& area : real->graphs) {
        std::vector<std::string> quests;
        std::string finale;
        for (const auto& node : area->nodes())
            if (auto* q = dynamic_cast<const GameQuestNode*>(node.get())) {
                quests.push_back(q->questConfig->id);
                // The finale is the quest connected directly to END. If END were reached only
                // through a join, no finale would be found and the assertion below would stop the
                // test.
                for (const engine::NodePort* to : q->GetPort("postQuest")->GetConnections())
                    if (dynamic_cast<const GameQuestEndNode*>(to->node()))
                        finale = q->questConfig->id;
            }
        ASSERT_FALSE(finale.empty()) << area->id;
        // Every order of hand-ins a player can take: the finale opens only with every other
        // quest of the room handed in.
        using Done = std::set<std::string, std::less<>>;
        // Keyed by what is handed in, not by the order. Two independent quests a and b give the
        // four sets {}, {a}, {b} and {a, b}, and {a, b} is followed once though two orders lead to
        // it. This keeps the search small enough to finish.
        std::set<Done> seen;
        std::vector<std::pair<Done, Done>> todo;  // handed in, opened
        Done first;
        for (const auto* q : real->GetFirstQuests(*area))
            first.insert(q->id);
        todo.push_back({{}, first});
        while (!todo.empty()) {
            // Copies the entry, since pop_back destroys the original.
            auto [done, open] = todo.back();
            todo.pop_back();
            if (!seen.insert(done).second) continue;
            if (open.count(finale)) {
                // The finale itself is not handed in during the search, so in a room of 12 quests
                // it may be open only when `done` holds the other 11.
                EXPECT_EQ(done.size(), quests.size() - 1)
                    << area->id << ": the finale opened with " << done.size() << " of "
                    << quests.size() - 1 << " handed in";
            }
            for (const std::string& q : open) {
                if (done.count(q) || q == finale) continue;
                Progress p;
                p.done = done;
                // The quest is added before asking what follows: a join behind it passes only if
                // the progress already counts it.
                p.done.insert(q);
                Done opened = open;
                for (const auto* next : real->NextQuests(q, p))
                    opened.insert(next->id);
                todo.push_back({p.done, opened});
            }
        }
        // A room that is one straight line of 12 quests gives 12 sets, with 0 to 11 handed in.
        // More sets than quests therefore means that somewhere the player has a choice.
        EXPECT_GT(seen.size(), quests.size()) << area->id;  // the room has orders to choose
    }
}

TEST(MapContent, TheShippedMapIsSoundAndABrokenRoomIsNamed) {
    engine::testkit::Driver driver;
    engine::Assets::SetRoot(RealAssets);
    auto problems = CheckMapContent();
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());

    testsupport::TempFolder dir;
    std::filesystem::copy(RealAssets, dir.path(), std::filesystem::copy_options::recursive);
    Json room = Json::parse(std::ifstream(dir.path() / "map/Kitchen.json"));
    // A look the spot does not have. The file stays valid JSON, so it is the check of the content
    // that refuses it.
    room["spots"][0]["quests"][0]["initStatus"] = "Kitchen_Sink_Gone";
    std::ofstream(dir.path() / "map/Kitchen.json") << room.dump(2);
    engine::Assets::SetRoot(dir.path());
    engine::Assets::ClearCache();
    problems = CheckMapContent();
    // Restored before the assertions, because a failing ASSERT returns at once and the temporary
    // folder is deleted with the test. The copy can still be read below, by its full path.
    engine::Assets::SetRoot(RealAssets);
    engine::Assets::ClearCache();
    // The room is refused whole: its graph has no room and its quests stand nowhere.
    std::size_t kitchenQuests = 0;
    const Json kitchen = Json::parse(std::ifstream(dir.path() / "quests/Kitchen.json"));
    for (const auto& node : kitchen["nodes"])
        kitchenQuests += node["type"] == "GameQuestNode" ? 1 : 0;
    // One problem for the broken file, one for the graph left without a room and one for each of
    // its quests: with 12 quests that would be 14. They come in this order, which the indices
    // below rely on.
    ASSERT_EQ(problems.size(), 2 + kitchenQuests);
    EXPECT_NE(problems[1].find("no room for quest graph \"kitchen\""), std::string::npos);
    EXPECT_NE(problems[2].find("quest \"kitchen.sink\" stands on no spot"), std::string::npos);
    EXPECT_NE(problems[0].find("map/Kitchen.json: /spots/0/quests/0/initStatus: expected the name "
                               "of one of this spot's looks"),
              std::string::npos)
        << problems[0];
}

// Cats walk to a spot's watch point and stop where the floor lets them: a watch point must lie
// on the room's floor, a cat's radius clear of the furniture.
TEST(MapContent, AWatchPointTheCatsCannotReachIsNamed) {
    engine::testkit::Driver driver;
    const contenttest::Damage cases[] = {
        {"on its own spot", "map/LivingRoom.json",
         [](Json& j) {
             j["spots"][0]["watchPoint"] = {{"x", 0}, {"y", 0}};
         },
         "assets/map/LivingRoom.json: /spots/0/watchPoint: expected a point the cats can stand "
         "on, at least 12 units clear of the furniture and the floor's edge, found (0, 0)"},
        {"right against its spot", "map/Kitchen.json",
         [](Json& j) {
             // Watch points are measured from the spot. This one is 8 units short of the nearest
             // point that will do, so the message can suggest (0, -68).
             j["spots"][0]["watchPoint"] = {{"x", 0}, {"y", -60}};
         },
         "assets/map/Kitchen.json: /spots/0/watchPoint: expected a point the cats can stand on, "
         "at least 12 units clear of the furniture and the floor's edge, found (0, -60) (the "
         "nearest is (0, -68))"},
        {"off the floor", "map/Garden.json",
         [](Json& j) {
             j["spots"][2]["watchPoint"] = {{"x", 0}, {"y", -2000}};
         },
         "assets/map/Garden.json: /spots/2/watchPoint: expected a point the cats can stand on"},
    };
    contenttest::WithEachDamage(cases, [](const contenttest::Damage& c) {
        // Each case damages a different file, and content cached by an earlier check would hide
        // the change.
        engine::Assets::ClearCache();
        // The map's own check and the shared content check (the tool's) both name it.
        for (const auto& problems : {CheckMapContent(), CheckAllContent()}) {
            // A bad watch point is one problem and no more: the room is still accepted, so its
            // graph and quests are not reported as missing, as they are when a room is refused.
            ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems.back());
            EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
        }
    });
    engine::Assets::ClearCache();
}

// A spot shows its quests one after the other: a graph that opens a spot's second quest while
// its first is still open leaves the second where the map cannot show it (the bot waited on
// such a quest for good).
TEST(MapContent, AQuestThatOpensBeforeTheOneAheadOfItOnItsSpotIsNamed) {
    engine::testkit::Driver driver;
    const contenttest::Damage cases[] = {
        {"opened at the start beside it", "quests/Bathroom.json",
         [](Json& j) {
             // The connections already there stay. One more is enough, because a quest opens as
             // soon as any one of its connections is fulfilled: soap is now open from the start,
             // while basin, ahead of it on the same spot, still waits to be handed in.
             j["connections"].push_back({{"from", "start.startTask"}, {"to", "soap.preQuest"}});
         },
         "assets/map/Bathroom.json: /spots/1/quests/1/quest: quest \"bathroom.soap\" can open "
         "before \"bathroom.basin\", the quest ahead of it on the spot, is handed in"},
        {"opened by another quest", "quests/Attic.json",
         [](Json& j) {
             // The same fault in the middle of a room: handing in boxes opens piggy, whether or
             // not dust_trunk has been handed in.
             j["connections"].push_back({{"from", "boxes.postQuest"}, {"to", "piggy.preQuest"}});
         },
         "assets/map/Attic.json: /spots/0/quests/1/quest: quest \"attic.piggy\" can open before "
         "\"attic.dust_trunk\""},
    };
    contenttest::WithEachDamage(cases, [](const contenttest::Damage& c) {
        engine::Assets::ClearCache();
        const auto problems = CheckAllContent();
        // Runs the shared check, since the rule needs both sides: the order of quests on a spot
        // comes from the map file, and the order in which they open from the quest graph.
        ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems.back());
        EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
    });
    engine::Assets::ClearCache();
}

TEST(MapContent, EverySpotMotionIsAGameClip) {
    // Compares by name, so renaming a clip without its entry in SpotMotions, or the reverse, fails
    // here with the motion's name.
    for (auto motion : SpotMotions) {
        bool found = false;
        for (const auto& clip : Game::Logics::Global::GameClips())
            found = found || clip.name == motion;
        EXPECT_TRUE(found) << motion;
    }
}
