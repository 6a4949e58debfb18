// The demo that `./play` runs on a machine without a display plays a new game to its end as a
// player would: through every section of the tutorial by doing what it shows, then freely to
// the second hand-in; in Chinese and in English, with a screenshot of each step in
// build/screens/demo-<lang>.
#include <gtest/gtest.h>

#include <sstream>

#include "app/Session.h"
#include "engine/Json.h"
#include "support/TempFolder.h"
#include "tests/app/ScriptRun.h"

namespace {

TEST(DemoScript, FollowsTheTutorialToItsEndAndThenPlaysFreely) {
    const auto commands = App::ScriptCommands::Default();
    const auto script = App::LoadScript(MR_SOURCE_DIR "/scripts/demo.txt", commands);
    for (const char* lang : {"zh", "en"}) {
        SCOPED_TRACE(lang);
        testsupport::TempFolder saves;
        std::ostringstream out;
        {
            App::Options o = scripttest::Headless(saves.path(), "demo.txt");
            o.noGuide = false;  // as ./play runs it
            o.lang = lang;
            o.langGiven = true;
            o.screenshotDir = std::string(MR_BINARY_DIR "/screens/demo-") + lang;
            App::Session session(o, out);
            EXPECT_NO_THROW(session.Run(script, commands));
        }
        const engine::Json save = engine::Json::parse(saves.Read("save.json"));
        EXPECT_EQ(save["guideDbo"]["guideIds"],
                  engine::Json::parse("[101,102,103,104,105,106,107]"));
        EXPECT_TRUE(save["GameQuestDbo"]["questInfoDic"]["livingroom.water_plant"]["isCompleted"]);
        EXPECT_TRUE(save["GameQuestDbo"]["questInfoDic"]["livingroom.sweep"]["isCompleted"]);
    }
}

}  // namespace
