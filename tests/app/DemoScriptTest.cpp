// The demo that `./play` runs on a machine without a display plays to its end as a player
// would: the day's sign-in closed on each return to the hall, a merge, the bag, and the first
// quest handed in.
#include <gtest/gtest.h>

#include <sstream>

#include "app/Session.h"
#include "engine/Json.h"
#include "support/TempFolder.h"
#include "tests/app/ScriptRun.h"

namespace {

TEST(DemoScript, PlaysToItsEndAndHandsInTheFirstQuest) {
    testsupport::TempFolder saves;
    const auto commands = App::ScriptCommands::Default();
    const auto script = App::LoadScript(MR_SOURCE_DIR "/scripts/demo.txt", commands);
    std::ostringstream out;
    {
        App::Session session(scripttest::Headless(saves.path(), "demo.txt"), out);
        EXPECT_NO_THROW(session.Run(script, commands));
    }
    const engine::Json save = engine::Json::parse(saves.Read("save.json"));
    EXPECT_TRUE(save["GameQuestDbo"]["questInfoDic"]["livingroom.water_plant"]["isCompleted"]);
}

}  // namespace
