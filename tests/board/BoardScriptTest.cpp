// The board's script commands: cells are checked before anything runs, and a scripted drag
// and tap play through the real input; `state` reports every grid place.
#include <gtest/gtest.h>

#include <sstream>

#include "app/CommandLine.h"
#include "app/Script.h"
#include "app/Session.h"
#include "engine/Json.h"
#include "support/TempFolder.h"
#include "tests/app/ScriptRun.h"

using namespace App;
using scripttest::ErrorOf;

namespace {

// Each text goes through ErrorOf, and the result only has to contain the message, so a case can
// check just the part that matters to it. The last case ends on the corner cell 6 8 and expects
// "accepted", which shows that both upper limits belong to the range.
TEST(BoardScript, CellsOutsideTheBoardAreRefusedWithTheLineNumber) {
    struct Case {
        std::string text, message;
    } cases[] = {
        {"tap-cell 7 0\n", "s.txt:1: tap-cell: COL must be a whole number from 0 to 6, got \"7\""},
        {"wait 1\ntap-cell 0 9\n",
         "s.txt:2: tap-cell: ROW must be a whole number from 0 to 8, got \"9\""},
        {"tap-cell -1 0\n", "COL must be a whole number from 0 to 6, got \"-1\""},
        {"tap-cell 1.5 0\n", "got \"1.5\""},
        {"tap-cell 1\n", "s.txt:1: tap-cell: expected tap-cell COL ROW"},
        {"drag-cell 0 0 1\n", "expected drag-cell C1 R1 C2 R2"},
        {"drag-cell 0 0 1 x\n", "R2 must be a whole number from 0 to 8, got \"x\""},
        {"drag-cell 0 0 1 0\ntap-cell 6 8\n", "accepted"},
    };
    for (const Case& c : cases)
        EXPECT_NE(ErrorOf(c.text).find(c.message), std::string::npos) << c.text;
}

TEST(BoardScript, AScriptedDragMergesAndStateReportsTheBoard) {
    testsupport::TempFolder saves;
    Options o = scripttest::Headless(saves.path());
    std::ostringstream out;
    {
        // The session has its own block, so it is destroyed before its output is read.
        Session session(o, out);
        auto script = ParseScript(
            "wait 3\ntap-object Popup Root/HallPopups/HallSignIn/Panel/BtnClose\nwait 0.5\ntap-object UI Root/Hall/HallButtons/BtnBoard\nwait 1.5\n"
            "drag-cell 2 0 3 0\nwait 0.5\ntap-cell 3 0\nstate\n",
            "s.txt", ScriptCommands::Default());
        session.Run(script, ScriptCommands::Default());
    }
    engine::Json state;
    std::istringstream lines(out.str());
    // The output mixes log text with reports. Only lines that open with a brace are parsed, and a
    // later one replaces an earlier one.
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] == '{') state = engine::Json::parse(line);
    const auto& cells = state["board"]["cells"];
    // 7 columns by 9 rows make 63 places, listed row by row: index = row * 7 + col, so 21 is (0,
    // 3) and 35 is (0, 5). The assertion stops the test before a shorter list is indexed.
    ASSERT_EQ(cells.size(), 63u);
    EXPECT_EQ(cells[3]["name"], "Flower");  // row 0, col 3
    EXPECT_EQ(cells[3]["level"], 2);
    EXPECT_EQ(cells[2]["item"], nullptr);
    EXPECT_EQ(cells[21]["fog"], "half");  // row 3, col 0
    EXPECT_EQ(cells[35]["fog"], "full");
    EXPECT_EQ(cells[0]["item"], "3f7c4da5-fcb6-43dc-9025-9a35beef4a91");
}

}  // namespace
