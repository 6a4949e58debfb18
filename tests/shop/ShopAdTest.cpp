// A shop line bought with a rewarded ad, played on the real main scene: only the ad the line's
// button started pays it, and only once watched; the purchase is reported when it has paid;
// a card redrawn during its ad still pays the line, or says the offer ended.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "database/bag/GameItemQueueDbo.h"
#include "sdk/PlatformSettings.h"
#include "sdk/ad/AdManager.h"
#include "sdk/testads/TestAdOverlay.h"
#include "tests/shop/ShopGame.h"

namespace {

using namespace shoptest;
using Game::Logics::SDK::AdManager;
using Game::Logics::SDK::PlatformSettings;
using Game::Logics::SDK::TestAdMode;
using Game::Logics::SDK::TestAdOverlay;

constexpr const char* AdLine = "flash.detergent.2";  // one unit, sold for an ad

struct ShopAd : ShopGame {
    std::string AdButton() { return Line("FlashSale", AdLine) + "/BtnAd/Face"; }
    void OpenFlashSale() {
        ASSERT_TRUE(Tap("UI Root/Hall/HallButtons/BtnShop"));
        Draw(GameShopCategory::FlashSale, {AdLine, "flash.flowerpot.3"});
    }
    bool Reported() {
        std::ifstream file(saves.path() / "analytics.log");
        std::string log((std::istreambuf_iterator<char>(file)), {});
        return log.find(R"("event":"Event_BuyGoodsInShop_Ad")") != std::string::npos;
    }
    void Skip() {
        d().StepSeconds(1);
        ASSERT_TRUE(d().TapObject(std::string(TestAdOverlay::ObjectName) + "/Skip"));
        game->Settle();
    }
};

}  // namespace

TEST_F(ShopAd, AnAdThatDidNotPayLeavesTheLineUnpaidByTheNextAdAndUnreported) {
    enum class End { Skip, Nothing };
    const struct Case {
        const char* what;
        TestAdMode mode;
        bool online;
        End end;
        const char* tip;
    } cases[] = {
        {"skipped", TestAdMode::Fill, true, End::Skip, "已跳过广告，未获得奖励"},
        {"failed", TestAdMode::Error, true, End::Nothing, "广告播放失败"},
        {"not ready", TestAdMode::NotReady, true, End::Nothing, "广告尚未就绪"},
        {"offline", TestAdMode::Fill, false, End::Nothing, "当前无网络，请连接网络！"},
    };
    OpenFlashSale();
    for (const Case& c : cases) {
        PlatformSettings::Instance().testAdMode = c.mode;
        SetNetwork(c.online);
        if (c.mode == TestAdMode::NotReady) {
            // Use up the loaded ad, so that the network has none for the line.
            ASSERT_EQ(AdManager::ShowAd(AdManager::AdDefaultID),
                      Game::Logics::SDK::AdShowResult::Shown);
            ASSERT_TRUE(game->WatchAd());
            d().StepSeconds(3);
        }
        ASSERT_TRUE(Tap(AdButton())) << c.what;
        game->Settle();
        if (c.end == End::Skip) Skip();
        d().StepSeconds(0.3);
        EXPECT_TRUE(d().ShowsText(c.tip)) << c.what;
        // The next ad nobody's button asked for (the hand-in's) is watched to its end.
        PlatformSettings::Instance().testAdMode = TestAdMode::Fill;
        SetNetwork(true);
        d().StepSeconds(11);  // a failed load is tried again
        game->Settle();
        ASSERT_EQ(AdManager::ShowAd(AdManager::AdDefaultID), Game::Logics::SDK::AdShowResult::Shown)
            << c.what;
        ASSERT_TRUE(game->WatchAd()) << c.what;
        d().StepSeconds(0.3);
        EXPECT_FALSE(d().ShowsText("购买成功！")) << c.what;
        EXPECT_EQ(Stock(AdLine), -1) << c.what;  // never sold
        EXPECT_TRUE(DB::itemQueueDbo().itemConfigs.empty()) << c.what;
        EXPECT_FALSE(Reported()) << c.what;
        d().StepSeconds(3);  // the toasts have gone
    }
}

TEST_F(ShopAd, AWatchedAdWhoseCardRedrewPaysItsLineOrSaysTheOfferEnded) {
    const struct Case {
        const char* what;
        std::vector<std::string> redraw;
        bool paid;
    } cases[] = {
        {"drawn again", {AdLine, "flash.gardentools.3"}, true},
        {"drawn away", {"flash.gardentools.3", "flash.flowerpot.3"}, false},
    };
    for (const Case& c : cases) {
        game.reset();  // a new game for each case
        for (const auto& file : std::filesystem::directory_iterator(saves.path()))
            std::filesystem::remove_all(file.path());
        Start(Jan10Noon);
        OpenFlashSale();
        ASSERT_TRUE(Tap(AdButton())) << c.what;
        game->Settle();
        d().StepSeconds(1);
        // The card redraws during the ad (its clock ran out): the line's button is rebuilt or
        // gone.
        Draw(GameShopCategory::FlashSale, c.redraw);
        ASSERT_TRUE(game->WatchAd()) << c.what;
        d().StepSeconds(0.3);
        EXPECT_TRUE(d().ShowsText(c.paid ? "购买成功！" : "该优惠已结束，本次未消耗任何资源"))
            << c.what;
        EXPECT_EQ(Stock(AdLine), c.paid ? 0 : -1) << c.what;
        EXPECT_EQ(DB::itemQueueDbo().itemConfigs.size(), c.paid ? 1u : 0u) << c.what;
        EXPECT_EQ(Reported(), c.paid) << c.what;
        if (c.paid) {
            EXPECT_EQ(Text(Line("FlashSale", AdLine) + "/MergeItemInfo/Text_Remain"), "已售罄");
            EXPECT_FALSE(Shown(Line("FlashSale", AdLine) + "/BtnAd"));
        }
    }
}
