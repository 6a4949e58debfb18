// The business events in analytics.log: both sinks, their names and attributes as the
// dashboards count them.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/AnalyticsLog.h"
#include "sdk/analytics/AnalyticsEvent.h"
#include "support/TempFolder.h"
#include "tests/sdk/SdkScene.h"

using namespace sdktest;

namespace {

// Every line of the log as (sink, event, attributes).
std::vector<engine::Json> Lines(const std::filesystem::path& file) {
    // A file that cannot be opened gives no lines, which the caller's size check then reports. A
    // line that is not valid JSON makes parse throw and so fails the test.
    std::ifstream in(file);
    std::vector<engine::Json> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(engine::Json::parse(line));
    return lines;
}

// Builds an expected record without the time, which the test removes from the real one. Each inner
// pair starts with a string, so the braces make a JSON object and not an array.
engine::Json Line(const char* sink, const char* event, engine::Json attributes) {
    return {{"sink", sink}, {"event", event}, {"attributes", std::move(attributes)}};
}

}  // namespace

// Five calls must give ten lines, the engine's record before umeng's for each call.
TEST(AnalyticsEvent, EachEventGoesToBothSinksWithItsAttributes) {
    SdkScene s;
    testsupport::TempFolder dir;
    engine::AnalyticsLog::SetFile(dir.path() / "analytics.log");
    AnalyticsEvent::CompletedQuest("Quest_Kitchen_1", "q-17", true);
    AnalyticsEvent::BoardAdCount("SpeedUp");
    AnalyticsEvent::ShopAdCount({{"goodsType", "MergeItem"}, {"name", "Tulip"}});
    AnalyticsEvent::CharacterComb();
    // The argument appears in neither record: both expect Event_GuideEnd with no attributes.
    AnalyticsEvent::TutorialComplete(0);
    // An empty path turns the log off again, so later events do not go to this test's folder.
    engine::AnalyticsLog::SetFile({});

    using J = engine::Json;
    // The two sinks differ on purpose in places. The quest's IsShowAd is a bool for engine but the
    // text "True" for umeng, the board's type goes to umeng alone, and CharacterComb reaches umeng
    // under the name Event_LikabilityUp_Ad. Making them alike would change what is counted.
    const std::vector<J> expected = {
        Line("engine", "Event_CompleteQuest",
             {{"IsShowAd", true}, {"questName", "Quest_Kitchen_1"}, {"questId", "q-17"}}),
        Line("umeng", "Event_CompleteQuest",
             {{"IsShowAd", "True"}, {"questName", "Quest_Kitchen_1"}, {"questId", "q-17"}}),
        Line("engine", "Event_InBoard_Ad", J::object()),
        Line("umeng", "Event_InBoard_Ad", {{"type", "SpeedUp"}}),
        Line("engine", "Event_BuyGoodsInShop_Ad", {{"goodsType", "MergeItem"}, {"name", "Tulip"}}),
        Line("umeng", "Event_BuyGoodsInShop_Ad", {{"goodsType", "MergeItem"}, {"name", "Tulip"}}),
        Line("engine", "CharacterComb", J::object()),
        Line("umeng", "Event_LikabilityUp_Ad", J::object()),
        Line("engine", "Event_GuideEnd", J::object()),
        Line("umeng", "Event_GuideEnd", J::object()),
    };
    auto lines = Lines(dir.path() / "analytics.log");
    // Stops the test here on a mismatch, because the loop below uses the same index in both lists.
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].contains("time"));
        // The time changes with each run, so its presence is checked and it is then erased. The
        // rest is compared as a whole, which also catches an attribute too many.
        lines[i].erase("time");
        EXPECT_EQ(lines[i], expected[i]) << i;
    }
    // The log message says Event_CompleteQuest_Ad while both sinks get Event_CompleteQuest, so the
    // message is no guide to the event's real name.
    EXPECT_TRUE(s.driver.Logged(
        "发送埋点事件[Event_CompleteQuest_Ad] Name=Quest_Kitchen_1 Id=q-17 IsShowAd=True"));
    EXPECT_TRUE(s.driver.Logged("已发送自定义事件Event_InBoard_Ad"));
    EXPECT_TRUE(s.driver.Logged("发送埋点事件[Event_GuideEnd]"));
}

TEST(AnalyticsEvent, WithNoLogFileNothingIsWrittenAndNothingBreaks) {
    SdkScene s;
    engine::AnalyticsLog::SetFile({});
    AnalyticsEvent::BoardAdCount("Unlock");
    // This message appears only when a log file is set. The other one is logged before it matters
    // whether there is a file, so it is expected either way.
    EXPECT_FALSE(s.driver.Logged("已发送自定义事件"));
    EXPECT_TRUE(s.driver.Logged("发送埋点事件[Event_InBoard_Ad]"));
}

// The argument is hashed as text and is not opened as a path, whatever the function's name says:
// "abc" gives 9001...7F72. The last vector has 80 characters, more than MD5's block of 64 bytes,
// so it also covers input that spans blocks.
TEST(AnalyticsEvent, Md5FollowsTheRfc1321VectorsInUpperCase) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    for (const auto& [text, digest] : vectors)
        EXPECT_EQ(AnalyticsEvent::GetMD5HashFromFile(text), digest) << text;
}
