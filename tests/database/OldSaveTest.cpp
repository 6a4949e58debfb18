// A save written by the 0.0.2 build (tests/fixtures/save-0.0.2.json, from the session in
// save-0.0.2.script) loads as it was: every record reads back to the stored JSON, and the
// boot touches only the player's login and energy times.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "database/DB.h"
#include "database/board/GameBoardDbo.h"
#include "tests/database/Session.h"

using namespace dbtest;
using Game::Logics::Gameplay::GameBoardDbo;

namespace {

std::string ReadFixture(const char* name) {
    std::ifstream in(std::string(MR_SOURCE_DIR) + "/tests/fixtures/" + name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

TEST(OldSave, TheSaveOf002LoadsUnchanged) {
    const std::string bytes = ReadFixture("save-0.0.2.json");
    ASSERT_FALSE(bytes.empty());
    const engine::Json stored = engine::Json::parse(bytes);
    testsupport::TempFolder dir;
    dir.Write("save.json", bytes);
    Session run(dir, Local(2026, 1, 2));

    EXPECT_TRUE(DB::LoadProblems().empty());
    EXPECT_EQ(GameBoardDbo::Load().ToJson(), stored["GameBoardDbo"]);
    EXPECT_EQ(DB::itemUnlockDbo.ToJson(), stored["itemUnlockDbo"]);
    EXPECT_EQ(DB::appDbo.ToJson(), stored["appDbo"]);

    engine::Json player = DB::player.ToJson();
    engine::Json expected = stored["KeyPlayerDBO"];
    for (const char* boot : {"lastLoginTime", "energyRestoreTime"}) {
        player.erase(boot);
        expected.erase(boot);
    }
    EXPECT_EQ(player, expected);
    EXPECT_EQ(DB::player.energy, 98);
    EXPECT_EQ(DB::player.gold, 100);
}
