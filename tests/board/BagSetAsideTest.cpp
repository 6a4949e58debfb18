// Stored items of the bag and the item queue that cannot be shown (an unknown chain, a level
// outside its chain, an entry that does not read) are set aside at start-up: kept beside the
// save for recovery, told to the player once, and out of the slots, so a bag whose five slots
// held only such items takes the next item instead of looking empty and refusing it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Script.h"
#include "app/Session.h"
#include "engine/Json.h"
#include "support/TempFolder.h"
#include "tests/app/ScriptRun.h"

using engine::Json;

namespace {

// The state lines a script printed.
std::vector<Json> States(const std::string& out) {
    std::istringstream lines(out);
    std::vector<Json> states;
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] == '{') states.push_back(Json::parse(line));
    return states;
}

std::vector<Json> Play(const testsupport::TempFolder& dir, const std::string& script) {
    std::ostringstream out;
    App::Session session(scripttest::Headless(dir.path()), out);
    const auto commands = App::ScriptCommands::Default();
    session.Run(App::ParseScript(script, "s.txt", commands), commands);
    return States(out.str());
}

constexpr const char* Notice = "件物品无法识别";

TEST(BagSetAside, UnshowableStoredItemsAreKeptAsideToldOnceAndFreeTheirSlots) {
    testsupport::TempFolder dir;
    Play(dir, "wait 4\n");  // a new game's save
    Json save = Json::parse(dir.Read("save.json"));
    const Json flower = {{"typeOrId", "aa53ef13-25d2-4819-85f4-5a399f35406e"},
                         {"level", 1},
                         {"curSpawnCount", 0},
                         {"startCdTime", 0},
                         {"startSpawnCountTime", 0},
                         {"isOpen", true},
                         {"isReady", true},
                         {"canUpgradeable", true},
                         {"isTemp", false},
                         {"spawnItemRecords", Json::object()}};
    auto with = [&](const char* field, Json value) {
        Json item = flower;
        item[field] = std::move(value);
        return item;
    };
    Json noLevel = flower;
    noLevel.erase("level");
    const Json bag = Json::array({with("typeOrId", "no-such-chain"), with("level", 99), 7, noLevel,
                                  with("curSpawnCount", -2147483648LL)});
    const Json queue = Json::array({with("typeOrId", "gone")});
    ASSERT_EQ(save["inventoryDbo"]["capacity"], 5);
    save["inventoryDbo"]["itemConfigs"] = bag;
    save["itemQueueDbo"] = {{"itemConfigs", queue}};
    dir.Write("save.json", save.dump());

    std::vector<Json> states = Play(dir,
                                    "wait 3\n"
                                    "state\n"
                                    "tap-object Popup Root/CommonAlert/Panel/Buttons/Confirm\n"
                                    "wait 0.5\n"
                                    "back\n"  // the day's sign-in
                                    "wait 0.5\n"
                                    "tap-object UI Root/Hall/HallButtons/BtnBoard\n"
                                    "wait 1.5\n"
                                    "drag-to-bag 2 0\n"
                                    "wait 1.5\n"
                                    "state\n");
    ASSERT_EQ(states.size(), 2u);
    const std::string told = states[0]["screen"]["texts"].dump();
    EXPECT_NE(told.find("有6件物品无法识别"), std::string::npos) << told;
    EXPECT_NE(told.find("未知物品、花朵、未知物品、花朵、嫩芽、未知物品"), std::string::npos)
        << told;
    EXPECT_TRUE(states[0]["save"]["problems"].empty()) << "the rest of the save is sound";
    // The item dragged down took a slot: the bag holds it alone.
    ASSERT_EQ(states[1]["bag"]["strip"].size(), 1u);
    EXPECT_EQ(states[1]["bag"]["strip"][0]["name"], "Flower");
    Json saved = Json::parse(dir.Read("save.json"));
    EXPECT_EQ(saved["inventoryDbo"]["itemConfigs"].size(), 1u);
    EXPECT_TRUE(saved["itemQueueDbo"]["itemConfigs"].empty());
    // Every entry is kept as it was stored, with why it was set aside.
    Json aside = Json::parse(dir.Read("bag-set-aside.json"))["entries"];
    ASSERT_EQ(aside.size(), 6u);
    for (std::size_t i = 0; i < bag.size(); ++i)
        EXPECT_EQ(aside[i]["entry"], bag[i]);
    EXPECT_EQ(aside[5]["entry"], queue[0]);
    EXPECT_NE(aside[0]["problem"].get<std::string>().find("inventoryDbo.itemConfigs[0] names an "
                                                          "unknown chain \"no-such-chain\""),
              std::string::npos);
    EXPECT_NE(aside[4]["problem"].get<std::string>().find(
                  "/inventoryDbo/itemConfigs/4/curSpawnCount: expected an integer 0..1000000"),
              std::string::npos)
        << aside[4]["problem"];
    EXPECT_TRUE(dir.Files("save.json.damaged-").empty());

    // Told once: the next start has nothing to say.
    states = Play(dir, "wait 3\nstate\n");
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0]["screen"]["texts"].dump().find(Notice), std::string::npos);
}

}  // namespace
