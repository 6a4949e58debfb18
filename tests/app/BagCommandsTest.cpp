// The bag's script commands: a board cell dragged onto the strip, a strip item dragged up onto
// a board cell, and the state's "bag" section that tells what the strip, the popup and the
// detail panel show.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/Script.h"
#include "app/Session.h"
#include "engine/Json.h"
#include "support/TempFolder.h"
#include "tests/app/ScriptRun.h"

using namespace App;
using scripttest::ErrorOf;

namespace {

TEST(BagCommands, BadLinesAreRefusedBeforeTheRun) {
    struct Case {
        std::string text, message;
    } cases[] = {
        {"drag-to-bag 2\n", "s.txt:1: drag-to-bag: expected drag-to-bag COL ROW"},
        {"drag-to-bag 7 0\n", "s.txt:1: drag-to-bag: COL must be a whole number from 0 to 6"},
        {"drag-from-bag 0 1\n", "s.txt:1: drag-from-bag: expected drag-from-bag INDEX COL ROW"},
        {"drag-from-bag x 1 1\n", "s.txt:1: drag-from-bag: INDEX must be a whole number"},
        {"drag-from-bag 0 1 9\n", "s.txt:1: drag-from-bag: ROW must be a whole number from 0 to 8"},
    };
    // rfind with position 0 finds the message only at the very start, so a longer error still
    // passes as long as it begins this way.
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf(c.text).rfind(c.message, 0), 0u) << ErrorOf(c.text);
    // Column 6 and row 8 are the last valid cell. Strip index 3 is accepted too: parsing knows
    // nothing of the strip's contents, so a missing item can show only during the run.
    EXPECT_EQ(ErrorOf("drag-to-bag 6 8\ndrag-from-bag 3 0 0\n"), "accepted");
}

// The state is printed once with the item in the strip and once with it back on the board. The
// script's twelfth and last line then asks for item 0 again, which must fail because the strip is
// empty by then.
TEST(BagCommands, AScriptStoresAnItemTakesItOutAndTheStateTellsTheBag) {
    testsupport::TempFolder saves;
    auto commands = ScriptCommands::Default();
    std::ostringstream out;
    const std::string script =
        "wait 4\n"
        "tap-object Popup Root/HallPopups/HallSignIn/Panel/BtnClose\n"  // the day's sign-in
        "wait 0.5\n"
        "tap-object UI Root/Hall/HallButtons/BtnBoard\n"
        "wait 2\n"
        "drag-to-bag 2 0\n"
        "wait 0.5\n"
        "state\n"
        "drag-from-bag 0 4 0\n"
        "wait 0.5\n"
        "state\n"
        "drag-from-bag 0 4 0\n";
    Session s(scripttest::Headless(saves.path()), out);
    try {
        // Both states are printed before the last line throws, so they are still in `out` after
        // the catch.
        s.Run(ParseScript(script, "s.txt", commands), commands);
        ADD_FAILURE() << "the run went on";
    } catch (const ScriptError& e) {
        EXPECT_EQ(std::string(e.what()), "s.txt:12: drag-from-bag: the bag strip has no item 0");
    }
    std::istringstream lines(out.str());
    std::string line;
    std::vector<engine::Json> states;
    // State lines are the JSON objects in the output; other lines are passed over.
    while (std::getline(lines, line))
        if (!line.empty() && line[0] == '{') states.push_back(engine::Json::parse(line));
    ASSERT_EQ(states.size(), 2u);
    const engine::Json& stored = states[0]["bag"]["strip"];
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]["name"], "Flower");
    EXPECT_EQ(states[0]["save"]["records"]["inventoryDbo"]["itemConfigs"].size(), 1u);
    EXPECT_EQ(states[1]["bag"]["strip"].size(), 0u);
    // Cells are listed row by row, so column 4 of row 0 is entry 4.
    EXPECT_EQ(states[1]["board"]["cells"][4]["name"], "Flower");
}

}  // namespace
