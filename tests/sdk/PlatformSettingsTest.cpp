// The platform settings: the shipped file reads, and a broken one stops with the field named.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Assets.h"
#include "engine/Json.h"
#include "sdk/PlatformSettings.h"
#include "support/TempFolder.h"

using Game::Logics::SDK::PlatformSettings;
using Game::Logics::SDK::TestAdMode;

// Loads PlatformSettings from the folder that engine::Assets::Root names, first as shipped and
// then from copies with one field broken in each. The root belongs to the whole process, so the
// second test points it at a temporary folder for one load and then puts it back. The shipped
// file's server count, timeout and id lengths are fixed here, so changing them there means
// changing them here.
TEST(PlatformSettings, TheShippedFileKeepsNetworkTimeServersAndTheTestAdsOnFill) {
    PlatformSettings s = PlatformSettings::Load();
    EXPECT_EQ(s.timeServers.size(), 7u);
    EXPECT_EQ(s.timeReceiveTimeoutMs, 5000);
    EXPECT_EQ(s.testAdMode, TestAdMode::Fill);
    EXPECT_EQ(s.unityGameId.size(), 7u);
    EXPECT_EQ(s.umengDefaultAppKey.size(), 24u);
}

TEST(PlatformSettings, ABrokenFieldStopsWithTheFileAndTheFieldNamed) {
    const std::filesystem::path shipped = engine::Assets::Root();
    std::ifstream in(shipped / "Profiles" / "PlatformSettings.json");
    const engine::Json good = engine::Json::parse(in);
    // Each value breaks one rule: an id too short, a number in place of text, a key of the right
    // length but in capitals, two servers instead of seven, an unknown mode, a countdown of zero.
    const std::pair<const char*, engine::Json> cases[] = {
        {"/unityAds/gameId", "48173"},
        {"/two33/posId", 12},
        {"/umeng/defaultAppKey", "653DF732A88A8488938A367D"},
        {"/timeServers", engine::Json::array({"a", "b"})},
        {"/testAdNetwork/mode", "sometimes"},
        {"/testAdNetwork/countdownSeconds", 0},
    };
    for (const auto& [pointer, value] : cases) {
        testsupport::TempFolder dir;
        std::filesystem::create_directories(dir.path() / "Profiles");
        // A fresh copy for each case, so the field under test is the only one that can be refused.
        engine::Json broken = good;
        broken[engine::Json::json_pointer(pointer)] = value;
        // The unnamed stream is destroyed at the end of this statement, which writes out and
        // closes the file before Load reads it.
        std::ofstream(dir.path() / "Profiles" / "PlatformSettings.json") << broken.dump();
        engine::Assets::SetRoot(dir.path());
        try {
            PlatformSettings::Load();
            // Records the failure without leaving the test, so the root is still restored and the
            // other cases still run.
            ADD_FAILURE() << "accepted " << pointer;
        } catch (const engine::ContentError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("PlatformSettings.json"), std::string::npos) << message;
            EXPECT_NE(message.find(pointer), std::string::npos) << message;
        }
        engine::Assets::SetRoot(shipped);
    }
}
