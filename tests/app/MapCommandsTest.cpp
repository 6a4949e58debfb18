// The map as a script sees it: `state` lists each marker shown as map.markers, with the quest
// it opens and whether it is ready, before and after a hand-in played by taps.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "app/Script.h"
#include "app/Session.h"
#include "engine/Json.h"
#include "support/TempFolder.h"
#include "tests/app/ScriptRun.h"

using namespace App;

TEST(MapCommands, TheStateListsTheMarkersShownAndTheirReadiness) {
    testsupport::TempFolder saves;
    auto commands = ScriptCommands::Default();
    std::ostringstream out;
    const std::string close = "tap-object Popup Root/HallPopups/HallSignIn/Panel/BtnClose\n";
    const std::string script = "wait 4\n" + close +
                               "wait 0.5\n"
                               "tap-object UI Root/Hall/HallButtons/BtnBoard\n"
                               "wait 2\n"
                               "drag-cell 2 0 3 0\n"  // two sprouts make the plant's herb
                               "wait 1\n"
                               "back\n"
                               "wait 2\n" +
                               close +
                               "wait 0.5\n"
                               "state\n"
                               "tap-quest livingroom.water_plant\n"
                               "wait 1\n"
                               "tap-object Popup Root/QuestDetail/Panel/Button/Face\n"
                               "wait 3\n"
                               "state\n";
    Session s(scripttest::Headless(saves.path()), out);
    s.Run(ParseScript(script, "s.txt", commands), commands);
    std::istringstream lines(out.str());
    std::string line;
    std::vector<engine::Json> states;
    while (std::getline(lines, line))
        if (!line.empty() && line[0] == '{') states.push_back(engine::Json::parse(line));
    ASSERT_EQ(states.size(), 2u);
    auto marker = [](const std::string& spot, const std::string& quest, bool ready) {
        return engine::Json{{"spot", spot}, {"quest", quest}, {"ready", ready}};
    };
    EXPECT_EQ(states[0]["map"]["markers"],
              (engine::Json{marker("Spot_Corner", "livingroom.sweep", false),
                            marker("Spot_PlantStand", "livingroom.water_plant", true)}));
    // Handed in: the plant stand's marker shows its follower, not yet ready, and the cat bed
    // that opened with it shows its own.
    EXPECT_EQ(states[1]["map"]["markers"],
              (engine::Json{marker("Spot_Corner", "livingroom.sweep", false),
                            marker("Spot_PlantStand", "livingroom.flowerpot", false),
                            marker("Spot_CatBed", "livingroom.cat_bed", false)}));
}
