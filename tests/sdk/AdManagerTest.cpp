// The ad manager's door: the network and readiness checks with their tips, and the hand-off of
// every SDK callback from the worker thread to the main thread.
#include <gtest/gtest.h>

#include <atomic>

#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "kit/event/GameEvent.h"
#include "sdk/ad/ADTestPage.h"
#include "sdk/ad/four399/Four399Channel.h"
#include "sdk/testads/TestAdSdks.h"
#include "tests/sdk/SdkScene.h"

using namespace sdktest;

// Exercises AdManager from the call that asks for an ad to the event that rewards it. ShowAd
// either returns a refusal with a tip for the player or starts the ad on the current adapter,
// which Init or a channel has installed. SDK answers arrive on a worker thread, and the listeners
// that change game data must run on the main one. Tests therefore settle the scene before they
// look at results, and the last one drives the test page's two buttons.
TEST(AdManager, WithoutANetworkItSaysSoEvenWhenAnAdIsLoaded) {
    SdkScene s;
    AdManager::Init();
    s.Settle();
    ASSERT_TRUE(AdManager::IsReady(AdManager::AdDefaultID));
    ZRKit::Net::NetState::HasNetwork() = false;
    EXPECT_EQ(AdManager::ShowAd(AdManager::AdDefaultID), AdShowResult::NoNetwork);
    EXPECT_EQ(s.tips, std::vector<std::string>{"当前无网络，请连接网络！"});
    s.Settle();
    EXPECT_FALSE(s.OverlayUp());
}

TEST(AdManager, WithNothingLoadedOrNoAdapterTheAdIsNotReady) {
    SdkScene s(TestAdMode::NotReady);
    EXPECT_EQ(AdManager::ShowAd(AdManager::AdDefaultID), AdShowResult::NotReady);  // no adapter
    AdManager::Init();
    s.Settle();
    EXPECT_EQ(AdManager::ShowAd(AdManager::AdDefaultID), AdShowResult::NotReady);
    // Two different causes, no adapter and no loaded ad, give the same tip. The outer parentheses
    // keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(s.tips, (std::vector<std::string>{"广告尚未就绪", "广告尚未就绪"}));
    EXPECT_TRUE(s.driver.Logged("当前广告渠道：Unity"));
}

TEST(AdManager, TheFour399ChannelStartsTheAdsOnlyAfterItsOwnSdk) {
    SdkScene s;
    Four399Channel channel(MakeTestFour399Operate());
    EXPECT_EQ(AdManager::adapter(), nullptr);
    channel.Init({});
    ASSERT_NE(AdManager::adapter(), nullptr);
    const auto& logs = s.driver.logs();
    // Gives the index of the first log line holding the text, or -1, so comparing two indexes
    // compares the order in which the lines were written.
    auto at = [&](std::string_view text) {
        for (std::size_t i = 0; i < logs.size(); ++i)
            if (logs[i].second.find(text) != std::string::npos) return static_cast<int>(i);
        return -1;
    };
    EXPECT_GE(at("初始化4399渠道"), 0);
    EXPECT_LT(at("test 4399 operate: init"), at("当前广告渠道："));
    EXPECT_EQ(channel.DeviceId(), "");
}

// Run also under the sanitizer preset (./test --asan): the SDK answers on a worker thread, the
// game's data changes only on the main thread.
TEST(AdManager, CallbacksFromTheWorkerThreadChangeGameDataOnlyOnTheMainThread) {
    SdkScene s;
    // Atomic because the worker thread writes it while the test runs on the main thread;
    // paidOnMain is expected to be written on the main thread and is a plain bool.
    std::atomic<bool> deliveredOffMain{false};
    TestAdNetwork::Deliver([&] { deliveredOffMain = std::this_thread::get_id() != s.mainThread; });
    auto& player = Game::Logics::Database::DB::player();
    int gold = player.gold;
    bool paidOnMain = false;
    // The address of paidOnMain serves as the listener's key, and the same address removes it
    // below.
    ZRKit::EventManager::AddListener(ZRKit::GameEvent::AdSomeoneCompleted, &paidOnMain,
                                     [&](const std::any&) {
                                         paidOnMain = std::this_thread::get_id() == s.mainThread;
                                         player.gold += 10;
                                     });
    AdManager::Init();
    s.Settle();
    ASSERT_EQ(AdManager::ShowAd(AdManager::AdDefaultID), AdShowResult::Shown);
    ASSERT_TRUE(s.WatchToTheEnd());
    EXPECT_TRUE(deliveredOffMain);
    EXPECT_TRUE(paidOnMain);
    EXPECT_FALSE(s.offMainThread);
    EXPECT_EQ(player.gold, gold + 10);
    // The listener captures locals of this test by reference, so it has to go before they do.
    ZRKit::EventManager::RemoveListener(ZRKit::GameEvent::AdSomeoneCompleted, &paidOnMain);
}

TEST(ADTestPage, ItsButtonsReportTheAdAndTheClose) {
    SdkScene s;
    auto& page = s.driver.engine().CreateObject("ADTestPage").AddComponent<ADTestPage>();
    page.Init(AdManager::AdDefaultID);
    page.OnSkippedAD();
    // The page's object is gone once this has settled, so a second page can take the same name.
    s.Settle();
    EXPECT_EQ(s.skipped, 1);
    EXPECT_EQ(s.driver.FindObject("ADTestPage"), nullptr);
    auto& again = s.driver.engine().CreateObject("ADTestPage").AddComponent<ADTestPage>();
    again.OnCompletedAD();
    EXPECT_EQ(s.completed, 1);
}
