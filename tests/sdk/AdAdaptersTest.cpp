// Each ad network's adapter against the local test ad network: a watched ad pays once, a
// skipped, failed or unloaded one never does, and each recovers after a failed load.
#include <gtest/gtest.h>

#include <functional>

#include "sdk/ad/four399/Four399Impl.h"
#include "sdk/ad/pangle/PangleAdImpl.h"
#include "sdk/ad/two33/Two33Impl.h"
#include "sdk/ad/unity/UnityAdImpl.h"
#include "sdk/testads/TestAdSdks.h"
#include "tests/sdk/SdkScene.h"

using namespace sdktest;

namespace {

// Runs one set of tests over four ad adapters through the common IAdChanel interface, then checks
// a few habits of single adapters. Each entry pairs a name with a factory, and Start() makes the
// adapter, initialises it and lets the first load settle. SdkScene supplies the driver, the test
// ad mode and the counters of what was shown, skipped and completed. A test shows an ad, plays it
// through the overlay or by letting time pass, settles so that callbacks arrive, and then reads
// the counters. One shared test goes through AdManager instead and checks the outcome handed to
// the caller.
struct Network {
    const char* name;
    std::function<std::shared_ptr<IAdChanel>()> make;
};

// GoogleTest finds this by argument lookup and prints the network's name for a parameter instead
// of its raw bytes.
void PrintTo(const Network& n, std::ostream* os) {
    *os << n.name;
}

// The names are more than labels: tests compare them to choose the expected result, and they end
// the generated test names, so they must stay unique and hold just letters, digits or underscores.
// The factories run in Start(), once a scene exists.
const Network kNetworks[] = {
    {"Unity", [] { return std::make_shared<UnityAdImpl>(MakeTestUnityAds()); }},
    {"Pangle", [] { return std::make_shared<PangleAdImpl>(MakeTestPangle()); }},
    {"Two33", [] { return std::make_shared<Two33Impl>(MakeTestTwo33()); }},
    {"Four399", [] { return std::make_shared<Four399Impl>(MakeTestFour399AdUnion()); }},
};

class AdAdapter : public testing::TestWithParam<Network> {
  protected:
    // The scene must be built before this call, since Init starts work that Settle brings to an
    // end. Whether an ad is ready afterwards depends on the scene's mode.
    std::shared_ptr<IAdChanel> Start(SdkScene& s) {
        auto adapter = GetParam().make();
        adapter->Init();
        s.Settle();
        return adapter;
    }
};

std::string Id() {
    return AdManager::AdDefaultID;
}

}  // namespace

// Follows two ads in a row with one adapter. Two seconds in, nothing is paid and the Close button
// cannot be tapped; after the full watch the count is 1, and after the second ad 2, so neither ad
// pays twice.
TEST_P(AdAdapter, AWatchedAdPaysOnceAfterItsCountdownAndTheNextAdLoads) {
    SdkScene s;
    auto adapter = Start(s);
    ASSERT_TRUE(adapter->IsReady(Id()));
    adapter->Show(Id());
    s.Settle();
    ASSERT_TRUE(s.OverlayUp());
    s.driver.StepSeconds(2);
    s.Settle();
    EXPECT_EQ(s.completed, 0);  // not before the countdown ends
    EXPECT_FALSE(s.driver.TapObject(std::string(TestAdOverlay::ObjectName) + "/Close"));
    ASSERT_TRUE(s.WatchToTheEnd());
    EXPECT_FALSE(s.OverlayUp());
    EXPECT_EQ(s.completed, 1);
    EXPECT_EQ(s.skipped, 0);
    EXPECT_FALSE(s.offMainThread);
    s.Settle();
    EXPECT_TRUE(adapter->IsReady(Id()));  // loaded again for the next offer
    adapter->Show(Id());
    ASSERT_TRUE(s.WatchToTheEnd());
    EXPECT_EQ(s.completed, 2);
}

// Skips through the overlay and then settles again, which gives the reload time to finish before
// IsReady is asked.
TEST_P(AdAdapter, ASkippedAdPaysNothingAndTheNextAdLoads) {
    SdkScene s;
    auto adapter = Start(s);
    adapter->Show(Id());
    ASSERT_TRUE(s.SkipIt());
    EXPECT_FALSE(s.OverlayUp());
    EXPECT_EQ(s.completed, 0);
    // Only Pangle reports the skip; its show was announced too.
    EXPECT_EQ(s.skipped, std::string(GetParam().name) == "Pangle" ? 1 : 0);
    EXPECT_EQ(s.shown, std::string(GetParam().name) == "Pangle" ? 1 : 0);
    s.Settle();
    EXPECT_TRUE(adapter->IsReady(Id()));  // a new ad is loading for the next offer
}

// Here the test network plays the skip by itself, so the test taps nothing and steps 0.2 seconds
// past the configured moment.
TEST_P(AdAdapter, TheSkippedModePlaysThePlayersSkipAndPaysNothing) {
    SdkScene s(TestAdMode::Skipped);
    auto adapter = Start(s);
    adapter->Show(Id());
    s.Settle();
    s.driver.StepSeconds(PlatformSettings::Instance().testAdSkippedAfterSeconds + 0.2);
    s.Settle();
    EXPECT_FALSE(s.OverlayUp());
    EXPECT_EQ(s.completed, 0);
}

TEST_P(AdAdapter, AnAdThatFailsToPlayPaysNothing) {
    SdkScene s(TestAdMode::Error);
    auto adapter = Start(s);
    adapter->Show(Id());
    s.Settle();
    EXPECT_FALSE(s.OverlayUp());
    // Time runs on after the failure so that a payment arriving late would be counted too.
    s.driver.StepSeconds(6);
    s.Settle();
    EXPECT_EQ(s.completed, 0);
}

TEST_P(AdAdapter, AfterALoadFailureItLoadsAgainAndThenPays) {
    SdkScene s(TestAdMode::NoFill);
    auto adapter = Start(s);
    adapter->Show(Id());  // 233 answers ready once started, then fails to show
    s.Settle();
    EXPECT_FALSE(s.OverlayUp());
    // The mode changes after the first load has failed and before the retry is due. Stepping 10.1
    // seconds then passes the ten-second wait, and the same adapter loads without a second Init.
    PlatformSettings::Instance().testAdMode = TestAdMode::Fill;  // the network has ads again
    s.driver.StepSeconds(10.1);
    s.Settle();
    ASSERT_TRUE(adapter->IsReady(Id()));
    adapter->Show(Id());
    ASSERT_TRUE(s.WatchToTheEnd());
    EXPECT_EQ(s.completed, 1);
}

// Through the ad manager, as the game asks: each show ends once, for its payee, and the
// player hears when it paid nothing.
TEST_P(AdAdapter, EachShowEndsOnceForItsPayeeAndWhatPaidNothingIsTold) {
    // Wait leaves the ad alone, so the scene's mode decides how it ends; Watch and Skip act on the
    // overlay.
    enum class Play { Watch, Skip, Wait };
    const struct Case {
        TestAdMode mode;
        Play play;
        AdOutcome outcome;
        std::string tip;  // empty: none
    } cases[] = {
        {TestAdMode::Fill, Play::Watch, AdOutcome::Watched, ""},
        {TestAdMode::Fill, Play::Skip, AdOutcome::Skipped, "已跳过广告，未获得奖励"},
        {TestAdMode::Skipped, Play::Wait, AdOutcome::Skipped, "已跳过广告，未获得奖励"},
        {TestAdMode::Error, Play::Wait, AdOutcome::Failed,
         std::string(GetParam().name) == "Two33"
             ? "广告加载失败code=40020 msg=test ad failed to play"
             : "广告播放失败"},
    };
    // Each case gets its own scene and adapter, so counters and tips start afresh.
    for (const Case& c : cases) {
        SdkScene s(c.mode);
        auto adapter = Start(s);
        // ShowAd works on the adapter installed here, so this must come before it.
        AdManager::Use(adapter);
        std::vector<AdOutcome> heard;
        // The callback appends to a list instead of setting a flag, so an outcome reported twice
        // shows up as a size of 2.
        ASSERT_EQ(AdManager::ShowAd(Id(), [&](AdOutcome o) { heard.push_back(o); }),
                  AdShowResult::Shown);
        if (c.play == Play::Watch) {
            ASSERT_TRUE(s.WatchToTheEnd());
        }
        if (c.play == Play::Skip) {
            ASSERT_TRUE(s.SkipIt());
        }
        // Runs past a whole countdown after the ad has ended, which gives a second outcome or a
        // late payment the time to appear.
        s.driver.StepSeconds(PlatformSettings::Instance().testAdCountdownSeconds + 1);
        s.Settle();
        const std::string what =
            GetParam().name + std::string(" mode ") + std::to_string(static_cast<int>(c.mode));
        ASSERT_EQ(heard.size(), 1u) << what;
        EXPECT_EQ(heard[0], c.outcome) << what;
        // Comparing the whole list also catches a tip told twice or one told after a paid ad.
        EXPECT_EQ(s.tips,
                  c.tip.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.tip})
            << what;
        EXPECT_EQ(s.completed, c.outcome == AdOutcome::Watched ? 1 : 0) << what;
    }
}

// The six parameterised tests run once for each of the four networks, 24 in all, and the suffix
// names the network.
INSTANTIATE_TEST_SUITE_P(Networks, AdAdapter, testing::ValuesIn(kNetworks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UnityAdImpl, AnUnknownPlacementIsNeverReadyAndMakesNoAdObject) {
    SdkScene s;
    auto unity = std::make_shared<UnityAdImpl>(MakeTestUnityAds());
    EXPECT_FALSE(unity->IsReady(Id()));  // before Init: makes the one ad object, not ready
    EXPECT_EQ(unity->_rewardedAds.size(), 1u);
    unity->Init();
    s.Settle();
    // Asking about an unknown placement must not add an entry to the map; the count and size below
    // confirm that.
    EXPECT_FALSE(unity->IsReady("somewhere-else"));
    EXPECT_EQ(unity->_rewardedAds.count("somewhere-else"), 0u);
    EXPECT_EQ(unity->_rewardedAds.size(), 1u);
}

TEST(PangleAdImpl, ALoadErrorIsToldToThePlayerAndRetriedTenSecondsLater) {
    SdkScene s(TestAdMode::NoFill);
    auto pangle = std::make_shared<PangleAdImpl>(MakeTestPangle());
    pangle->Init();
    s.Settle();
    ASSERT_EQ(s.tips.size(), 1u);
    EXPECT_EQ(s.tips[0], "加载激励广告失败, Code: 20001 Message: no fill Id: ");
    // The two steps bracket the retry: at 9.8 seconds there is still one tip, and at 10.1 seconds
    // the second has come.
    s.driver.StepSeconds(9.8);
    s.Settle();
    EXPECT_EQ(s.tips.size(), 1u);
    s.driver.StepSeconds(0.3);
    s.Settle();
    EXPECT_EQ(s.tips.size(), 2u);  // the retry failed again and says so
}

// Unlike the load failure above, no time is stepped here after the skip: a settle is enough for
// the next ad to be ready.
TEST(PangleAdImpl, ClosingBeforeTheVideoEndsNotifiesShowOnlyAndLoadsANewAdAtOnce) {
    SdkScene s;
    auto pangle = std::make_shared<PangleAdImpl>(MakeTestPangle());
    pangle->Init();
    s.Settle();
    pangle->Show(Id());
    ASSERT_TRUE(s.SkipIt());
    EXPECT_EQ(s.shown, 1);
    EXPECT_EQ(s.completed, 0);
    s.Settle();
    EXPECT_TRUE(pangle->IsReady(Id()));
}

// Being ready does not promise a show: the ad loads in this mode and fails when played. The
// player's tip and the log carry the same code and message behind different prefixes.
TEST(Two33Impl, AShowFailureTellsThePlayerTheCodeAndMessageAndPaysNothing) {
    SdkScene s(TestAdMode::Error);
    auto two33 = std::make_shared<Two33Impl>(MakeTestTwo33());
    two33->Init();
    s.Settle();
    ASSERT_TRUE(two33->IsReady(Id()));
    two33->Show(Id());
    s.Settle();
    ASSERT_EQ(s.tips.size(), 1u);
    EXPECT_EQ(s.tips[0], "广告加载失败code=40020 msg=test ad failed to play");
    EXPECT_TRUE(s.driver.Logged("显示233乐园广告失败code=40020 msg=test ad failed to play"));
    EXPECT_EQ(s.completed, 0);
}

// Separates the two callbacks by stepping just past the countdown. Completion is logged while the
// overlay is still up and the count is 0; the tap on Close then brings the closing log and the
// payment.
TEST(Four399Impl, AWatchedVideoPaysOnceTheAdIsClosedNotWhenItCompletes) {
    SdkScene s;
    auto four399 = std::make_shared<Four399Impl>(MakeTestFour399AdUnion());
    EXPECT_FALSE(four399->IsReady(Id()));  // before the SDK has started
    four399->Init();
    s.Settle();
    ASSERT_TRUE(four399->IsReady(Id()));
    four399->Show(Id());
    s.Settle();
    s.driver.StepSeconds(PlatformSettings::Instance().testAdCountdownSeconds + 0.1);
    s.Settle();
    EXPECT_TRUE(s.driver.Logged("4399广告完成"));
    EXPECT_EQ(s.completed, 0);
    EXPECT_TRUE(s.OverlayUp());
    ASSERT_TRUE(s.driver.TapObject(std::string(TestAdOverlay::ObjectName) + "/Close"));
    s.Settle();
    EXPECT_TRUE(s.driver.Logged("4399广告关闭"));
    EXPECT_EQ(s.completed, 1);
}
