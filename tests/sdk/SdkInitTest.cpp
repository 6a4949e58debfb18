// SDK::Init by the build profile: which channel object and which ad adapter each distribution
// gets, and which analytics channel id.
#include <gtest/gtest.h>

#include <fstream>

#include "config/GameGeneralSettings.h"
#include "database/DB.h"
#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/platform/AnalyticsLog.h"
#include "sdk/SDK.h"
#include "sdk/ad/four399/Four399Channel.h"
#include "sdk/ad/four399/Four399Impl.h"
#include "sdk/ad/pangle/PangleAdImpl.h"
#include "sdk/ad/two33/Two33Impl.h"
#include "sdk/ad/unity/UnityAdImpl.h"
#include "sdk/analytics/Umeng.h"
#include "support/TempFolder.h"
#include "tests/sdk/SdkScene.h"

using namespace sdktest;
using ZRKit::Profiles::General::GameGeneralSettings;

namespace {

// The shipped profiles with the build profile's channel and ad network replaced.
struct Profiles {
    testsupport::TempFolder dir;
    // Taken before the constructor body moves the root, so that the destructor can put the same
    // one back.
    std::filesystem::path shipped = engine::Assets::Root();

    Profiles(int channelType, int adChannel) {
        auto from = shipped / "Profiles", to = dir.path() / "Profiles";
        std::filesystem::create_directories(to);
        std::filesystem::copy_file(from / "PlatformSettings.json", to / "PlatformSettings.json");
        std::ifstream in(from / "GameGeneralSettings.json");
        engine::Json general = engine::Json::parse(in);
        general["channelType"] = channelType;
        general["adChannel"] = adChannel;
        // The unnamed stream closes at the end of this statement, so the whole file is on disk
        // before the root moves and anything reads it.
        std::ofstream(to / "GameGeneralSettings.json") << general.dump();
        // The tips the ad manager shows are terms.
        std::filesystem::copy(shipped / "i18n", dir.path() / "i18n",
                              std::filesystem::copy_options::recursive);
        engine::Assets::SetRoot(dir.path());
        GameGeneralSettings::Reset();
    }
    ~Profiles() {
        // A destructor's body runs before its members are destroyed, so the root has left the
        // temporary folder by the time `dir` goes.
        engine::Assets::SetRoot(shipped);
        GameGeneralSettings::Reset();
    }
};

template <class T>
bool Is(IAdChanel* adapter) {
    // A null adapter casts to null, so a distribution left without one fails every row that names
    // a class.
    return dynamic_cast<T*>(adapter) != nullptr;
}

}  // namespace

TEST(SdkInit, EachDistributionGetsItsChannelAndAdNetwork) {
    struct Case {
        int channelType, adChannel;
        const char* channelLog;
        std::function<bool(IAdChanel*)> adapter;
        bool hasChannel;
        const char* analyticsChannel;
    };
    // Rows 1 and 2 share ad network 1 but expect different adapters: the channel type counts as
    // well as the network.
    const Case cases[] = {
        {0, 0, "当前渠道Local", Is<UnityAdImpl>, false, "Umeng"},
        {1, 1, "当前渠道Taptap", Is<PangleAdImpl>, false, "Umeng"},
        {2, 1, "当前渠道Ohayoo", [](IAdChanel* a) { return a == nullptr; }, false, "Umeng"},
        {3, 2, "当前渠道Two33", Is<Two33Impl>, false, "233"},
        {4, 3, "当前渠道Four399", Is<Four399Impl>, true, "4399"},
    };
    for (const auto& c : cases) {
        // A new scene for each row starts with no tips and a reset ad manager. It is declared
        // before the profiles, so the shipped root is back before the scene is torn down.
        SdkScene s;
        Profiles profiles(c.channelType, c.adChannel);
        Game::Logics::Database::DB::SetSaveFolder(profiles.dir.path());
        SDK::InitGameAnalytics();
        EXPECT_EQ(Umeng::ChannelId(), c.analyticsChannel);
        SDK::Init();
        s.Settle();
        EXPECT_TRUE(s.driver.Logged(c.channelLog)) << c.channelLog;
        EXPECT_TRUE(c.adapter(AdManager::adapter())) << c.channelLog;
        EXPECT_EQ(SDK::Channel() != nullptr, c.hasChannel) << c.channelLog;
        if (AdManager::adapter()) {
            EXPECT_TRUE(AdManager::IsReady(AdManager::AdDefaultID)) << c.channelLog;
        } else {
            // With no adapter, asking for an ad must return at once with exactly one tip; a tip
            // left by Init would fail the comparison too.
            EXPECT_EQ(AdManager::ShowAd(AdManager::AdDefaultID), AdShowResult::NotReady);
            EXPECT_EQ(s.tips, std::vector<std::string>{"广告尚未就绪"});
        }
        // The channel, the log file and the save folder outlive the scene, so each row clears them
        // before its temporary folder goes.
        SDK::Channel().reset();
        engine::AnalyticsLog::SetFile({});
        Game::Logics::Database::DB::SetSaveFolder({});
    }
}
