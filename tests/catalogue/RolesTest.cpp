// The cats' roles: the shipped ones give every room its cats, every kind of gift and a long
// ladder; the ladder's lookups; broken role files are refused with the file and the path.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "config/GameCatalogue.h"
#include "config/quest/GameQuestCategory.h"
#include "config/role/DialogueGraph.h"
#include "config/role/GameRoles.h"
#include "config/role/RoleContentCheck.h"
#include "engine/Assets.h"
#include "support/TempFolder.h"
#include "tests/catalogue/ContentDamage.h"

using namespace Game::Logics::Gameplay;
using engine::Json;

namespace {

using contenttest::RealAssets;

std::string Join(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines)
        all += l + "\n";
    return all;
}

}  // namespace

TEST(Roles, TheShippedCatsFillEveryRoomAndUseEveryGift) {
    engine::Assets::SetRoot(RealAssets);
    auto catalogue = GameCatalogue::Load();
    std::vector<std::string> problems;
    // The check adds its messages to the list passed in, so the list must be empty before the call
    // for the next expectation to mean anything.
    CheckRoleContent(catalogue->generalConfig, problems);
    EXPECT_TRUE(problems.empty()) << Join(problems);
    auto roles = GameRoles::Load(catalogue->generalConfig);
    ASSERT_GE(roles->roles.size(), 6u);
    std::set<std::string> rooms, looks;
    std::set<GameRoleAbility> abilities;
    std::set<GameRoleProductType> types;
    for (const auto& r : roles->roles) {
        SCOPED_TRACE(r->id);
        rooms.insert(r->relationRoom);
        abilities.insert(r->ability);
        types.insert(r->productType);
        // Emoji and accessory are joined into one key: two cats may share either of them, but not
        // both. The set's size is compared with the number of roles further down.
        looks.insert(r->animalDisplay.emoji + r->animalDisplay.accessory);
        EXPECT_GE(r->dialogueConfigs.size(), 4u);
        EXPECT_GE(r->bubbleConfigs.size(), 4u);
        EXPECT_GE(r->MaxLevel(), 5);
        // Energy from a cat every few minutes is capped a day, so cats cannot feed a session.
        if (r->productType == GameRoleProductType::Interval &&
            r->ability == GameRoleAbility::Energy) {
            // A limit of 0 is accepted by the content check, which asks only for at least 0. For
            // cats that give energy at intervals this test is stricter and wants a positive one.
            EXPECT_GT(r->productDailyLimit, 0);
        }
        // Starting at level 2 means there is always a level below to compare with. All levels
        // asked for lie between 1 and MaxLevel, where the lookup finds an entry, so its result can
        // be used without a null test.
        for (int level = 2; level <= r->MaxLevel(); ++level)  // a higher level gives more
            EXPECT_GT(r->FindNextLevelConf(level)->quantity,
                      r->FindNextLevelConf(level - 1)->quantity);
    }
    // Every room has its two cats.
    auto quests = GameQuestCategory::Load(*catalogue);
    std::set<std::string> graphs;
    for (const auto& graph : quests->graphs)
        graphs.insert(graph->id);
    // Comparing the sets works in both directions: it fails for a quest graph without a cat and
    // also for a cat whose relationRoom is no graph's id. It does not show how many cats a room
    // has, so the loop below counts them.
    EXPECT_EQ(rooms, graphs);
    for (const std::string& room : graphs)
        EXPECT_EQ(std::count_if(roles->roles.begin(), roles->roles.end(),
                                [&](const auto& r) { return r->relationRoom == room; }),
                  2)
            << room;
    // All three gifts (Energy, Gold, Diamond) and both product types must be in use by some
    // shipped cat.
    EXPECT_EQ(abilities.size(), 3u);
    EXPECT_EQ(types.size(), 2u);
    EXPECT_EQ(looks.size(), roles->roles.size());  // no two cats look alike
    // These two amounts are compared exactly, unlike the lower bounds above, so changing them in
    // the content means changing them here too.
    EXPECT_EQ(roles->general.touchLikabilityUp, 1);
    EXPECT_EQ(roles->general.combLikabilityUp, 2);
}

TEST(Roles, TheLadderEntryOfALevelAndTheTopLevel) {
    GameRoleConfig role;
    // The entries read level, likability, quantity: level 1 gives 5, and level 2 needs 20.
    role.roleLikabilityList = {{1, 10, 5}, {2, 20, 8}};
    EXPECT_EQ(role.MaxLevel(), 2);
    EXPECT_EQ(role.FindNextLevelConf(1)->quantity, 5);
    EXPECT_EQ(role.FindNextLevelConf(2)->likability, 20);
    // Levels outside the ladder give null, both above the top and at 0, and so does any level of a
    // role whose ladder is empty. Callers have to test the result unless they stay within 1 to
    // MaxLevel.
    EXPECT_EQ(role.FindNextLevelConf(3), nullptr);
    EXPECT_EQ(role.FindNextLevelConf(0), nullptr);
    EXPECT_EQ(GameRoleConfig{}.FindNextLevelConf(1), nullptr);
}

TEST(Roles, BrokenRolesAreRefusedWithFileAndPath) {
    // Most cases break a role's own file. The last one instead lists a role that has no file, and
    // its expected text is just the file's path, because the rest of the message does not matter
    // here.
    const contenttest::Damage cases[] = {
        {"an unknown gift", "roles/Mimi.json", [](Json& j) { j["ability"] = "Fish"; },
         "assets/roles/Mimi.json: /ability: expected one of Energy, Gold, Diamond"},
        {"an empty ladder", "roles/Oreo.json",
         [](Json& j) { j["roleLikabilityList"] = Json::array(); },
         "assets/roles/Oreo.json: /roleLikabilityList: expected a ladder of at least one level"},
        {"a step that needs nothing", "roles/Luna.json",
         [](Json& j) { j["roleLikabilityList"][2]["likability"] = 0; },
         "assets/roles/Luna.json: /roleLikabilityList/2/likability: expected an integer of at "
         "least 1"},
        {"ladder out of order", "roles/Tiger.json",
         [](Json& j) { j["roleLikabilityList"][1]["level"] = 3; },
         "assets/roles/Tiger.json: /roleLikabilityList/1/level: expected level 2"},
        {"no bubble lines", "roles/Ginger.json",
         [](Json& j) { j["bubbleConfigs"] = Json::array(); },
         "assets/roles/Ginger.json: /bubbleConfigs: expected at least one line"},
        {"a line without text", "roles/Snowball.json",
         [](Json& j) { j["dialogueConfigs"][0]["content"] = "cats.snowball.nothing"; },
         "assets/i18n/zh: no text for \"cats.snowball.nothing\" (used by "
         "assets/roles/Snowball.json "
         "/dialogueConfigs/0/content)"},
        {"a negative daily limit", "roles/Ginger.json",
         [](Json& j) { j["productDailyLimit"] = -1; },
         "assets/roles/Ginger.json: /productDailyLimit: expected an integer of at least 0"},
        {"a twin id", "roles/Luna.json", [](Json& j) { j["id"] = "mimi"; },
         "assets/roles/Luna.json: /id: the role id \"mimi\" is used by another role"},
        {"a bad colour", "roles/Mimi.json", [](Json& j) { j["animalDisplay"]["tint"] = "orange"; },
         "assets/roles/Mimi.json: /animalDisplay/tint: expected a colour"},
        {"a missing role file", "config/GameGeneralConfig.json",
         [](Json& j) { j["characterConfigs"].push_back("Garfield"); }, "roles/Garfield"},
    };
    contenttest::WithEachDamage(cases, [](const contenttest::Damage& c) {
        std::vector<std::string> problems;
        // The strict load must succeed for every case, as an exception from it would end the test
        // before the roles are checked. So even the damage to GameGeneralConfig.json has to be one
        // that the catalogue accepts and the role check reports.
        CheckRoleContent(GameCatalogue::Load()->generalConfig, problems);
        std::string all = Join(problems);
        EXPECT_NE(all.find(c.expected), std::string::npos) << all;
        // The unknown line lacks both texts, and the cat's dialogue graph no longer matches.
        EXPECT_EQ(problems.size(), c.file == std::string("roles/Snowball.json") ? 4u : 1u) << all;
    });
}

TEST(Roles, EveryCatHasADialogueGraphOfItsPopupLines) {
    engine::Assets::SetRoot(RealAssets);
    auto roles = GameRoles::Load(GameCatalogue::Load()->generalConfig);
    for (const auto& role : roles->roles) {
        SCOPED_TRACE(role->id);
        // The graph belongs to a role by name: it is read from the dialogue folder under the
        // role's roleName, so renaming one without the other breaks this.
        auto graph = DialogueGraph::Read(
            engine::Assets::Read(std::string(DialogueGraph::Folder) + "/" + role->roleName));
        EXPECT_EQ(graph.Start().name, "对话开始");
        std::vector<std::string> walked, lines;
        // Lines are compared by their text keys, not by the translated texts. Comparing whole
        // lists catches a line that is missing, doubled or out of order.
        for (const DialogueNode* line : graph.Lines())
            walked.push_back(line->content);
        for (const auto& line : role->dialogueConfigs)
            lines.push_back(line.content);
        EXPECT_EQ(walked, lines);  // the shipped graphs run through the lines in order
    }
}

TEST(Roles, BrokenDialogueGraphsAreRefusedWithFileAndPath) {
    // Node 0 is the start, so the line at node n matches dialogueConfigs entry n - 1. Connection 2
    // is the way into node 3, which is why erasing it leaves that node unreached.
    const contenttest::Damage cases[] = {
        {"not a graph", "dialogues/Oreo.json", [](Json& j) { j = Json::array(); },
         "assets/dialogues/Oreo.json: /: expected an object"},
        {"a line of another cat", "dialogues/Mimi.json",
         [](Json& j) { j["nodes"][2]["content"] = "cats.oreo.dialogue.1"; },
         "assets/dialogues/Mimi.json: /nodes/2/content: \"cats.oreo.dialogue.1\" is not a line "
         "of assets/roles/Mimi.json /dialogueConfigs"},
        {"a role line without its node", "dialogues/Tiger.json",
         [](Json& j) {
             // The node and its connection go together, so that no connection is left leading to a
             // node that is gone and the missing line is the only fault. Node 4 holds the fourth
             // line, hence dialogueConfigs/3 in the message.
             j["nodes"].erase(4);
             j["connections"].erase(3);
         },
         "assets/dialogues/Tiger.json: /nodes: no line \"cats.tiger.dialogue.4\" "
         "(assets/roles/Tiger.json /dialogueConfigs/3)"},
        {"a line cut off from the start", "dialogues/Luna.json",
         [](Json& j) { j["connections"].erase(2); },
         "assets/dialogues/Luna.json: /nodes/3/id: expected a line reached from the start node"},
        {"the start not first", "dialogues/Ginger.json",
         [](Json& j) { std::swap(j["nodes"][0], j["nodes"][1]); },
         "assets/dialogues/Ginger.json: /nodes: expected a DialogueStartNode as the first node"},
        {"two starts", "dialogues/Ginger.json",
         [](Json& j) {
             // The second start lands behind the five nodes of the shipped graph, at index 5,
             // which the expected message names. Adding a line to Ginger's graph moves that
             // number.
             j["nodes"].push_back({{"id", "again"}, {"type", "DialogueStartNode"}});
         },
         "assets/dialogues/Ginger.json: /nodes/5/type: expected one DialogueStartNode per graph"},
        {"into an output", "dialogues/Snowball.json",
         [](Json& j) { j["connections"][0]["to"] = "line1.next"; },
         "assets/dialogues/Snowball.json: /connections/0/to: expected an input port"},
        {"an empty line", "dialogues/Snowball.json", [](Json& j) { j["nodes"][1]["content"] = ""; },
         "assets/dialogues/Snowball.json: /nodes/1/content: expected a non-empty string"},
        {"a stray member", "dialogues/Mimi.json", [](Json& j) { j["nodes"][1]["text"] = "喵"; },
         "assets/dialogues/Mimi.json: /nodes/1/text"},
    };
    contenttest::WithEachDamage(cases, [](const contenttest::Damage& c) {
        std::vector<std::string> problems;
        CheckRoleContent(GameCatalogue::Load()->generalConfig, problems);
        std::string all = Join(problems);
        EXPECT_NE(all.find(c.expected), std::string::npos) << all;
        // The loop below would pass on an empty list without checking anything. The number of
        // problems is left open here, since one broken graph may cause several messages, but each
        // must name the damaged file.
        ASSERT_FALSE(problems.empty());
        for (const auto& p : problems)  // nothing else is blamed
            EXPECT_NE(p.find(std::string("assets/") + c.file), std::string::npos) << p;
    });
}
