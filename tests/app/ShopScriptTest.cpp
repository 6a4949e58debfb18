// A script reaches the shop's buttons by name, and the state tells what the shop shows and
// what its record holds.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/Script.h"
#include "app/Session.h"
#include "engine/Json.h"
#include "support/TempFolder.h"
#include "tests/app/ScriptRun.h"

using namespace App;

namespace {

// The script asks for the state before the shop opens, after the refresh and after closing, so
// each claim compares two moments of one run. The save folder is declared before the session and
// so outlives it.
TEST(ShopScript, AScriptOpensTheShopRefreshesADrawByHandAndClosesIt) {
    testsupport::TempFolder saves;
    auto commands = ScriptCommands::Default();
    std::ostringstream out;
    const std::string script =
        "wait 4\n"
        "tap-object Popup Root/HallPopups/HallSignIn/Panel/BtnClose\n"  // the day's sign-in
        "wait 0.5\n"
        "state\n"
        "tap-object UI Root/Hall/HallButtons/BtnShop\n"
        "wait 0.5\n"
        "tap-object UI Root/Hall/Shop/Scroll/Content/FlashSale/Header/RefreshPanel/BtnRefresh/"
        "Face\n"
        "wait 0.5\n"
        "state\n"
        "tap-object UI Root/Hall/Shop/BtnClose\n"
        "wait 0.5\n"
        "state\n";
    Session s(scripttest::Headless(saves.path()), out);
    s.Run(ParseScript(script, "s.txt", commands), commands);
    std::istringstream lines(out.str());
    std::string line;
    std::vector<engine::Json> states;
    // A state is taken to be one whole line starting with a brace; other lines the session writes
    // are skipped.
    while (std::getline(lines, line))
        if (!line.empty() && line[0] == '{') states.push_back(engine::Json::parse(line));
    // Must stop here on a wrong count, since states 0 to 2 are indexed below.
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[0]["shop"]["shown"], false);
    // A reference into the vector, which is valid because nothing is pushed after the loop.
    const engine::Json& before = states[0]["save"]["records"]["GameShopDbo"]["shopInfos"]["1"];
    EXPECT_EQ(before["goodsIds"].size(), 3u);

    EXPECT_EQ(states[1]["shop"]["shown"], true);
    EXPECT_EQ(states[1]["shop"]["cards"],
              engine::Json({"FlashSale", "DailyDeals", "Spawners", "AdFreeGold", "AdFreeDiamond"}));
    const engine::Json& after = states[1]["save"]["records"]["GameShopDbo"]["shopInfos"]["1"];
    // Refreshing by hand moves the start time of entry 1 strictly forward, so an ignored tap,
    // leaving both times equal, fails here.
    EXPECT_GT(after["startTime"].get<std::int64_t>(), before["startTime"].get<std::int64_t>());
    EXPECT_EQ(states[1]["save"]["records"]["KeyPlayerDBO"]["diamond"], 0);  // 10 paid
    EXPECT_EQ(states[2]["shop"]["shown"], false);
}

}  // namespace
