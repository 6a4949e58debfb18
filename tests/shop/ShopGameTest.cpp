// The shop on the real main scene, as a player uses it: opened from the hall and the status
// bar, buying with gold, diamonds and ads, prices doubling and stock running out, the clocks of
// daily and interval draws (also across a closed game), the hand refresh, the free-ad offers
// and their return, no network, and the record across a restart.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "database/PlayerDbo.h"
#include "database/bag/GameItemQueueDbo.h"
#include "database/shop/GameShopDbo.h"
#include "global/Context.h"
#include "tests/shop/ShopGame.h"

namespace {

using namespace shoptest;

TEST_F(ShopGame, EachEntryShowsItsCardsAtTheTopOfTheList) {
    ASSERT_TRUE(Tap("UI Root/Hall/HallButtons/BtnShop"));
    EXPECT_EQ(ShownCards(),
              engine::Json({"FlashSale", "DailyDeals", "Spawners", "AdFreeGold", "AdFreeDiamond"}));
    d().Screenshot(MR_BINARY_DIR "/screens/shop_main.png");
    ASSERT_TRUE(Tap(std::string(Shop) + "/BtnClose"));
    EXPECT_FALSE(shop().IsShown());
    ASSERT_TRUE(Tap("UI Root/Hall/BasicUi/StatusBar/Energy/BtnAdd"));
    EXPECT_EQ(ShownCards(), engine::Json({"EnergyBuy"}));
    // At the top: the energy card sits right under the title.
    EXPECT_TRUE(d().ShowsText("体力补给"));
    d().Screenshot(MR_BINARY_DIR "/screens/shop_energy.png");
    ASSERT_TRUE(Tap("UI Root/Hall/BasicUi/StatusBar/Gold/BtnAdd"));
    EXPECT_EQ(ShownCards(), engine::Json({"GoldBuy"}));
    ASSERT_TRUE(Tap("UI Root/Hall/BasicUi/StatusBar/Diamond/BtnAdd"));
    EXPECT_EQ(ShownCards(),
              engine::Json({"FlashSale", "DailyDeals", "Spawners", "AdFreeGold", "AdFreeDiamond"}));
    // Esc closes it.
    engine::Engine::Current().Service<engine::Input>().PushEscape();
    d().Step(1);
    EXPECT_FALSE(shop().IsShown());
}

// The list scrolls under a finger that starts anywhere on it, not only on a goods tile.
TEST_F(ShopGame, ADragFromAnywhereOnTheListScrollsIt) {
    ASSERT_TRUE(Tap("UI Root/Hall/HallButtons/BtnShop"));
    const engine::RectF flash = Rect(Card("FlashSale"));
    const engine::RectF daily = Rect(Card("DailyDeals"));
    const engine::RectF header = Rect(Card("FlashSale") + "/Header/Ribbon");
    const struct {
        const char* where;
        engine::Vec2 from;
    } starts[] = {
        {"a card's header", {header.center().x, header.center().y}},
        {"the blank end of a row", {daily.right() - 60, daily.bottom() - 80}},
        {"the gap between cards", {flash.center().x, (flash.bottom() + daily.y) / 2}},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(start.where);
        shop().ShowGameShop();
        d().Step(2);
        const float top = Rect(Card("FlashSale")).y;
        d().Drag(start.from.x, start.from.y, start.from.x, start.from.y - 200);
        d().Step(1);
        EXPECT_LT(Rect(Card("FlashSale")).y, top - 100);
    }
}

// The wheel reaches the end of the last card wherever it points; each "+" shows its card.
TEST_F(ShopGame, TheWheelReachesTheLastCardAndEachPlusShowsItsCard) {
    ASSERT_TRUE(Tap("UI Root/Hall/HallButtons/BtnShop"));
    const engine::RectF view = Rect(std::string(Shop) + "/Scroll");
    auto& input = engine::Engine::Current().Service<engine::Input>();
    for (int notch = 0; notch < 80; ++notch) {
        input.PushScroll({view.center().x, view.center().y}, -1);
        d().Step(1);
    }
    d().StepSeconds(1);  // the list settles at its end
    EXPECT_LE(Rect(Card("AdFreeDiamond")).bottom(), view.bottom());
    EXPECT_GE(Rect(Card("AdFreeDiamond")).y, view.y);

    const struct {
        const char* plus;
        const char* card;
    } entries[] = {
        {"Diamond", "AdFreeDiamond"},
        {"Energy", "EnergyBuy"},
        {"Gold", "GoldBuy"},
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.plus);
        ASSERT_TRUE(Tap(std::string(Shop) + "/BtnClose"));
        ASSERT_TRUE(Tap(std::string("UI Root/Hall/BasicUi/StatusBar/") + entry.plus + "/BtnAdd"));
        d().Step(2);
        const engine::RectF card = Rect(Card(entry.card));
        EXPECT_GE(card.y, view.y - 1);
        EXPECT_LE(card.bottom(), view.bottom() + 1);
    }
}

TEST_F(ShopGame, CategoryHeadersAreTermsOfBothLanguages) {
    using Game::Logics::Shop::GameShopPurchase;
    engine::Localization& terms = engine::Localization::Get();
    // The language is shared by the whole process and is put back at the end. The loop uses only
    // EXPECTs, so a failure does not skip that.
    const engine::Language was = terms.language();
    for (const auto& config :
         Game::Logics::Gameplay::GameContext::Instance()->shopConfig->gameShopCategories) {
        terms.SetLanguage(engine::Language::Chinese);
        EXPECT_EQ(GameShopPurchase::CategoryTitle(config), config.title);  // the stored title
        terms.SetLanguage(engine::Language::English);
        std::string english = GameShopPurchase::CategoryTitle(config);
        // A title without an English term that fell back to the stored one would be caught here.
        EXPECT_NE(english, config.title);
        EXPECT_FALSE(english.empty());
    }
    terms.SetLanguage(was);
}

TEST_F(ShopGame, GoldBuysQueueTheItemAndThePriceDoublesUntilSoldOut) {
    DB::player().gold = 200;
    ASSERT_TRUE(Tap("UI Root/Hall/HallButtons/BtnShop"));
    Draw(GameShopCategory::DailyDeals, {"daily.flower.2", "daily.flowerpot.2"});
    const std::string line = Line("DailyDeals", "daily.flower.2");
    EXPECT_EQ(Text(line + "/BtnBuy/Face/Text_Price"), "15");
    EXPECT_EQ(Text(line + "/MergeItemInfo/Text_Remain"), "剩余3个");

    struct Step {
        int goldAfter;
        const char* nextPrice;
        const char* remain;
    } steps[] = {{185, "30", "剩余2个"}, {155, "60", "剩余1个"}, {95, "120", "已售罄"}};
    int queued = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.remain);
        ASSERT_TRUE(Tap(line + "/BtnBuy/Face"));
        EXPECT_TRUE(d().ShowsText("购买成功！"));
        EXPECT_EQ(DB::player().gold, s.goldAfter);
        ASSERT_EQ(DB::itemQueueDbo().itemConfigs.size(), static_cast<std::size_t>(++queued));
        EXPECT_EQ(DB::itemQueueDbo().itemConfigs.back().level, 2);
        EXPECT_EQ(Text(line + "/BtnBuy/Face/Text_Price"), s.nextPrice);
        EXPECT_EQ(Text(line + "/MergeItemInfo/Text_Remain"), s.remain);
        d().StepSeconds(2);  // the toast goes
    }
    EXPECT_EQ(Stock("daily.flower.2"), 0);
    // Sold out: no buy control, and the cell stays with its label.
    EXPECT_FALSE(Shown(line + "/BtnBuy"));
    EXPECT_TRUE(Shown(line));
    // The record says so after a restart.
    Restart(60);
    EXPECT_EQ(Stock("daily.flower.2"), 0);
    EXPECT_EQ(DB::itemQueueDbo().itemConfigs.size(), 3u);
    EXPECT_EQ(DB::player().gold, 95);
}

TEST_F(ShopGame, TooLittleMoneyOrNoNetworkShowsTheMessageAndChangesNothing) {
    ASSERT_TRUE(Tap("UI Root/Hall/HallButtons/BtnShop"));
    Draw(GameShopCategory::FlashSale, {"flash.flower.5", "flash.flower.4", "flash.detergent.2"});
    Draw(GameShopCategory::DailyDeals, {"daily.flower.3"});
    struct Case {
        const char* name;
        int gold, diamond;
        bool network;
        std::string button;
        const char* message;
    } cases[] = {
        {"diamonds short", 500, 11, true, Line("FlashSale", "flash.flower.5"), "钻石不足"},
        {"gold short", 59, 100, true, Line("FlashSale", "flash.flower.4"), "金币不足"},
        {"diamonds offline", 500, 100, false, Line("FlashSale", "flash.flower.5"),
         "当前无网络，请连接网络！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetNetwork(c.network);
        DB::player().gold = c.gold;
        DB::player().diamond = c.diamond;
        ASSERT_TRUE(Tap(c.button + "/BtnBuy/Face"));
        EXPECT_TRUE(d().ShowsText(c.message));
        EXPECT_EQ(DB::player().gold, c.gold);
        EXPECT_EQ(DB::player().diamond, c.diamond);
        EXPECT_TRUE(DB::itemQueueDbo().itemConfigs.empty());
        EXPECT_TRUE(DB::shopDbo().goodsMap.empty());
        d().StepSeconds(2);
    }
    // Offline, gold still buys.
    DB::player().gold = 100;
    ASSERT_TRUE(Tap(Line("DailyDeals", "daily.flower.3") + "/BtnBuy/Face"));
    EXPECT_EQ(DB::player().gold, 70);
    EXPECT_EQ(Stock("daily.flower.3"), 1);
    // Offline, the ad way says so too and gives nothing.
    ASSERT_TRUE(Tap(Line("FlashSale", "flash.detergent.2") + "/BtnAd/Face"));
    EXPECT_TRUE(d().ShowsText("当前无网络，请连接网络！"));
    EXPECT_EQ(Stock("flash.detergent.2"), -1);
}

TEST_F(ShopGame, AnAdLineSellsForAnAdOnItsOwnBackgroundAndTheFirstUnitOfAnAdFirstLineToo) {
    DB::player().gold = 500;
    ASSERT_TRUE(Tap("UI Root/Hall/HallButtons/BtnShop"));
    Draw(GameShopCategory::FlashSale, {"flash.detergent.2", "flash.flowerpot.3"});
    const std::string ad = Line("FlashSale", "flash.detergent.2");
    EXPECT_TRUE(Shown(ad + "/BtnAd"));
    EXPECT_FALSE(Shown(ad + "/BtnBuy"));
    ASSERT_TRUE(Tap(ad + "/BtnAd/Face"));
    ASSERT_TRUE(game->WatchAd());
    EXPECT_EQ(Stock("flash.detergent.2"), 0);
    EXPECT_EQ(DB::itemQueueDbo().itemConfigs.size(), 1u);
    EXPECT_EQ(Text(ad + "/MergeItemInfo/Text_Remain"), "已售罄");
    EXPECT_FALSE(Shown(ad + "/BtnAd"));
    // The ad purchase is reported with the line's kind and the item's name.
    {
        std::ifstream file(saves.path() / "analytics.log");
        std::string log((std::istreambuf_iterator<char>(file)), {});
        EXPECT_NE(log.find(R"("event":"Event_BuyGoodsInShop_Ad")"), std::string::npos) << log;
        EXPECT_NE(log.find(R"("goodsType":"MergeItem")"), std::string::npos) << log;
    }

    // byAdBuyCount 1: the first unit for an ad, the next for gold at the doubled price.
    const std::string first = Line("FlashSale", "flash.flowerpot.3");
    EXPECT_TRUE(Shown(first + "/BtnAd"));
    ASSERT_TRUE(Tap(first + "/BtnAd/Face"));
    ASSERT_TRUE(game->WatchAd());
    EXPECT_EQ(DB::player().gold, 500);
    EXPECT_TRUE(Shown(first + "/BtnBuy"));
    EXPECT_EQ(Text(first + "/BtnBuy/Face/Text_Price"), "100");
    ASSERT_TRUE(Tap(first + "/BtnBuy/Face"));
    EXPECT_EQ(DB::player().gold, 400);
    EXPECT_EQ(Stock("flash.flowerpot.3"), 1);
    d().Screenshot(MR_BINARY_DIR "/screens/shop_bought.png");

    // The item's info button opens the item detail panel over the shop.
    ASSERT_TRUE(Tap(first + "/MergeItemInfo/BtnInfo"));
    d().StepSeconds(0.5);
    auto* detail =
        Game::Logics::Global::Context::Of<Game::Logics::Gameplay::ItemDetailPanel>().Get();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->gameObject().activeInHierarchy());
}

TEST_F(ShopGame, DailyDrawsRenewAtMidnightAndNotBefore) {
    ASSERT_TRUE(Tap("UI Root/Hall/HallButtons/BtnShop"));
    DB::player().gold = 100;
    Draw(GameShopCategory::DailyDeals, {"daily.flower.2", "daily.flower.3"});
    ASSERT_TRUE(Tap(Line("DailyDeals", "daily.flower.2") + "/BtnBuy/Face"));
    DB::shopDbo().FindShopInfo(GameShopCategory::FlashSale)->firstRefresh = false;
    const std::string clock = Card("DailyDeals") + "/Header/Clock/Text_Time";
    EXPECT_EQ(Text(clock), "11:59后刷新");  // the game started at noon, a few seconds ago
    const auto toMidnight = GameShopClock::UntilMidnight(ZRKit::Utils::GetTimeStamp());
    d().MoveClock(static_cast<double>(toMidnight) - 60);  // 23:59
    d().StepSeconds(1.5);
    EXPECT_EQ(Text(clock).rfind("00:5", 0), 0u) << Text(clock);
    EXPECT_EQ(Stock("daily.flower.2"), 2);
    EXPECT_EQ(Ids(GameShopCategory::DailyDeals).size(), 2u);
    d().MoveClock(60);  // past midnight
    d().StepSeconds(1.5);
    EXPECT_EQ(Stock("daily.flower.2"), -1);
    EXPECT_EQ(Ids(GameShopCategory::DailyDeals).size(), 4u);
    // The interval draw keeps its lines and gets its free ad refresh back.
    EXPECT_TRUE(DB::shopDbo().FindShopInfo(GameShopCategory::FlashSale)->firstRefresh);
    EXPECT_TRUE(Shown(Card("FlashSale") + "/Header/RefreshPanel/BtnAdRefresh"));
    // The card shows the new draw at once.
    for (const auto& id : Ids(GameShopCategory::DailyDeals))
        EXPECT_TRUE(d().FindObject(Line("DailyDeals", id))) << id;
}

TEST_F(ShopGame, AnIntervalDrawRenewsAfterItsTimeAlsoWhileTheGameWasClosed) {
    const std::vector<std::string> first = Ids(GameShopCategory::FlashSale);
    const auto startTime = DB::shopDbo().FindShopInfo(GameShopCategory::FlashSale)->startTime;
    ASSERT_TRUE(Tap("UI Root/Hall/HallButtons/BtnShop"));
    const std::string clock = Card("FlashSale") + "/Header/Clock/Text_Time";
    EXPECT_EQ(Text(clock), "03:59后刷新");
    // To about 30 seconds before the draw's end (the session's start, with the day's sign-in
    // closed, took about a second).
    d().MoveClock(4 * 3600 - 31);
    d().StepSeconds(1.5);
    EXPECT_EQ(DB::shopDbo().FindShopInfo(GameShopCategory::FlashSale)->startTime, startTime);
    EXPECT_EQ(Text(clock), "00:28后刷新");
    d().MoveClock(30);
    d().StepSeconds(1.5);
    const auto renewed = DB::shopDbo().FindShopInfo(GameShopCategory::FlashSale)->startTime;
    EXPECT_GT(renewed, startTime);
    EXPECT_EQ(Text(clock), "03:59后刷新");

    // Closed for five hours (the same day): the draw renews when the game starts again.
    DB::shopDbo().AddOrUpdateStock(Ids(GameShopCategory::FlashSale)[0], 0);
    Restart(5 * 3600);
    d().StepSeconds(1.5);
    EXPECT_GT(DB::shopDbo().FindShopInfo(GameShopCategory::FlashSale)->startTime, renewed);
    EXPECT_TRUE(DB::shopDbo().goodsMap.empty());
    (void)first;
}

TEST_F(ShopGame, AHandRefreshCostsItsDiamondsAndTheDailyAdRefreshIsUsedOnce) {
    ASSERT_TRUE(Tap("UI Root/Hall/HallButtons/BtnShop"));
    const std::string panel = Card("FlashSale") + "/Header/RefreshPanel";
    EXPECT_EQ(Text(panel + "/BtnRefresh/Face/Text_Price"), "10");
    DB::player().diamond = 9;
    ASSERT_TRUE(Tap(panel + "/BtnRefresh/Face"));
    EXPECT_TRUE(d().ShowsText("钻石不足！"));
    EXPECT_EQ(DB::player().diamond, 9);

    DB::player().diamond = 25;
    std::set<std::vector<std::string>> draws{Ids(GameShopCategory::FlashSale)};
    const auto before = DB::shopDbo().FindShopInfo(GameShopCategory::FlashSale)->startTime;
    d().MoveClock(90);
    ASSERT_TRUE(Tap(panel + "/BtnRefresh/Face"));
    EXPECT_EQ(DB::player().diamond, 15);
    EXPECT_GT(DB::shopDbo().FindShopInfo(GameShopCategory::FlashSale)->startTime, before);
    draws.insert(Ids(GameShopCategory::FlashSale));

    ASSERT_TRUE(Tap(panel + "/BtnAdRefresh/Face"));
    ASSERT_TRUE(game->WatchAd());
    EXPECT_EQ(DB::player().diamond, 15);
    EXPECT_FALSE(DB::shopDbo().FindShopInfo(GameShopCategory::FlashSale)->firstRefresh);
    EXPECT_FALSE(Shown(panel + "/BtnAdRefresh"));
    draws.insert(Ids(GameShopCategory::FlashSale));
    EXPECT_GE(draws.size(), 2u);  // the refreshes drew anew
    // A de-duplicating draw: never two lines of one chain.
    for (const auto& ids : draws) {
        std::set<std::string> chains;
        for (const auto& id : ids)
            EXPECT_TRUE(chains.insert(id.substr(0, id.rfind('.'))).second) << id;
    }
}

TEST_F(ShopGame, AFreeAdOfferPaysAfterTheAdAndReturnsAfterItsTime) {
    shop().ShowShop({GameShopCategory::AdFreeGold});
    d().Step(2);
    const std::string card = Card("AdFreeGold");
    EXPECT_EQ(Text(card + "/RewardPanel/Reward_0/Text_Num"), "100");
    EXPECT_EQ(Text(card + "/RewardPanel/Reward_1/Text_Num"), "300");
    const int gold = DB::player().gold;

    // The plain reward.
    ASSERT_TRUE(Tap(card + "/BtnAd/Face"));
    ASSERT_TRUE(game->WatchAd());
    d().StepSeconds(0.5);
    EXPECT_TRUE(Shown("Popup Root/ShopAdFreeMore/Panel"));
    d().Screenshot(MR_BINARY_DIR "/screens/shop_free_more.png");
    ASSERT_TRUE(Tap("Popup Root/ShopAdFreeMore/Panel/Window/BtnTake/Face"));
    EXPECT_EQ(DB::player().gold, gold + 100);
    EXPECT_TRUE(d().ShowsText("恭喜获得100金币"));
    EXPECT_EQ(Stock("free.gold.100"), 0);
    EXPECT_FALSE(Shown(card + "/BtnAd"));
    d().StepSeconds(1.5);
    EXPECT_EQ(Text(card + "/Text_TimeTip"), "29:59后刷新");

    // Back after 30 minutes, this time across a restart; then the larger reward.
    Restart(30 * 60 + 5);
    shop().ShowShop({GameShopCategory::AdFreeGold});
    d().StepSeconds(1.5);
    EXPECT_TRUE(Shown(card + "/BtnAd"));
    EXPECT_TRUE(Shown(card + "/RewardPanel"));
    ASSERT_TRUE(Tap(card + "/BtnAd/Face"));
    ASSERT_TRUE(game->WatchAd());
    d().StepSeconds(0.5);
    ASSERT_TRUE(Tap("Popup Root/ShopAdFreeMore/Panel/Window/BtnMore/Face"));
    ASSERT_TRUE(game->WatchAd());
    EXPECT_EQ(DB::player().gold, gold + 400);
    d().StepSeconds(0.5);
    EXPECT_FALSE(Shown("Popup Root/ShopAdFreeMore/Panel"));
}

}  // namespace
