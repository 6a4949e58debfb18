// The shop's rules without its screens: draws (plain and de-duplicating), the day change, the
// interval refresh, the price arithmetic and buy ways, and the shop record's saved form.
#include <gtest/gtest.h>

#include <set>

#include "config/GameProp.h"
#include "config/ItemTemplate.h"
#include "database/DB.h"
#include "engine/save/RecordFields.h"
#include "engine/save/RecordIO.h"
#include "engine/testing/Driver.h"
#include "shop/GameShopClock.h"
#include "shop/GameShopDraws.h"
#include "shop/GameShopGoodsRules.h"
#include "support/TempFolder.h"

using namespace Game::Logics::Gameplay;
using Game::Logics::Database::DB;
using Game::Logics::Shop::GameShopClock;
using Game::Logics::Shop::GameShopDraws;
using Game::Logics::Shop::GameShopGoodsRules;

namespace {

// Unix seconds of a local time in the tests' zone (UTC+8) on 2026-01-10.
constexpr std::int64_t Jan10Noon = 1768017600;  // 2026-01-10 12:00 local

// Two small categories cover both refresh kinds: a daily one drawing 2 of 3 lines, and an interval
// one drawing 2 of 5 without duplicates. Tests pass the time in as an argument, so a day passes by
// adding seconds to Jan10Noon.
struct ShopRules : ::testing::Test {
    testsupport::TempFolder saves;
    engine::testkit::Driver driver{{.clockStart = static_cast<double>(Jan10Noon)}};
    // A fixed seed keeps the draws the same from run to run; the tests still compare with the ids
    // drawn rather than assume which they are.
    engine::Random random{7};
    // The lines in `config` keep the addresses of these templates and of `gold`, so the three are
    // declared before it and outlive it.
    ItemTemplate flower{.name = "Flower", .configId = "chain-flower"};
    ItemTemplate pot{.name = "Flowerpot", .configId = "chain-pot"};
    GameProp gold{.id = "Gold", .type = PropType::Gold};
    GameShopConfig config;
    GameShopDbo dbo;

    void SetUp() override {
        DB::SetSaveFolder(saves.path());
        GameShopCategoryConfig daily{.category = GameShopCategory::DailyDeals,
                                     .refreshType = GameShopRefreshType::EveryDay,
                                     .title = "daily",
                                     .refreshNum = 2};
        daily.goodsList = {Item("d1", flower, 1), Item("d2", flower, 2), Item("d3", pot, 1)};
        // The interval is in minutes: 60 here is the hour that the clock tests count down. The
        // five lines share three keys (flower, pot, gold), so a draw of 2 can always be filled.
        GameShopCategoryConfig flash{.category = GameShopCategory::FlashSale,
                                     .refreshType = GameShopRefreshType::Interval,
                                     .title = "flash",
                                     .refreshTime = 60,
                                     .refreshNum = 2,
                                     .isDeDuplication = true};
        flash.goodsList = {Item("f1", flower, 1), Item("f2", flower, 3), Item("f3", pot, 2),
                           Prop("f4", 100), Prop("f5", 300)};
        // The order matters: Flash() takes the second entry. Both are copied in, so later changes
        // to the locals would not reach the config.
        config.gameShopCategories = {daily, flash};
    }
    GameShopGoodsConfig Item(const char* id, const ItemTemplate& t, int level) {
        return {.id = id, .stock = 3, .item = &t, .level = level};
    }
    GameShopGoodsConfig Prop(const char* id, int num) {
        return {
            .id = id, .stock = 3, .goodsType = ShopGoodsType::Prop, .prop = &gold, .propNum = num};
    }
    const GameShopCategoryConfig& Flash() { return config.gameShopCategories[1]; }
};

TEST_F(ShopRules, StartUpDrawsEveryCategoryOnceAndKeepsAnExistingDraw) {
    GameShopDraws::Init(dbo, config, Jan10Noon, random);
    ASSERT_EQ(dbo.shopInfos.size(), 2u);
    // A reference into the record, which would show a redraw, so the ids are copied below before
    // Init runs again.
    const GameShopInfo& daily = *dbo.FindShopInfo(GameShopCategory::DailyDeals);
    EXPECT_EQ(daily.goodsIds.size(), 2u);
    EXPECT_EQ(daily.startTime, Jan10Noon);
    EXPECT_TRUE(daily.firstRefresh);
    std::vector<std::string> before = daily.goodsIds;
    // One minute later on the same day, neither the daily draw nor the interval is due.
    GameShopDraws::Init(dbo, config, Jan10Noon + 60, random);
    EXPECT_EQ(dbo.FindShopInfo(GameShopCategory::DailyDeals)->goodsIds, before);
}

TEST_F(ShopRules, ADeDuplicatingDrawNeverHoldsTwoLinesOfOneChainOrCurrency) {
    // The expected key of each line: the levels of one chain share a key, and so do different
    // amounts of one currency.
    std::map<std::string, std::string> keyOf = {
        {"f1", "flower"}, {"f2", "flower"}, {"f3", "pot"}, {"f4", "gold"}, {"f5", "gold"}};
    std::set<std::string> seen;
    // Many seeds, because a single draw could avoid a duplicate by luck.
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
        engine::Random r(seed);
        GameShopCategoryConfig c = Flash();
        // Three lines from three keys is the tightest draw that can succeed: it must take the pot,
        // one of the two flowers and one of the two gold lines.
        c.refreshNum = 3;
        GameShopInfo info;
        GameShopDraws::Draw(c, info, r);
        ASSERT_EQ(info.goodsIds.size(), 3u);
        std::set<std::string> keys;
        for (const auto& id : info.goodsIds) {
            // insert reports false in `second` when the key is already there, which is how a
            // duplicate shows.
            EXPECT_TRUE(keys.insert(keyOf[id]).second) << "seed " << seed << " drew " << id;
            seen.insert(id);
        }
    }
    EXPECT_EQ(seen.size(), 5u);  // every line gets its turn
    // Three keys only: asking for four stops at three.
    GameShopCategoryConfig c = Flash();
    // The draw must end short here, neither repeating a key nor searching for a fourth.
    c.refreshNum = 4;
    GameShopInfo info;
    GameShopDraws::Draw(c, info, random);
    EXPECT_EQ(info.goodsIds.size(), 3u);
    // Without de-duplication the same chain may be drawn twice.
    c.isDeDuplication = false;
    // Asking for all five gives five different ids, so a plain draw may repeat a chain but not a
    // line.
    c.refreshNum = 5;
    GameShopInfo all;
    GameShopDraws::Draw(c, all, random);
    EXPECT_EQ(std::set<std::string>(all.goodsIds.begin(), all.goodsIds.end()).size(), 5u);
}

TEST_F(ShopRules, TheDayChangeRenewsDailyDrawsAndStocksAndGivesIntervalsTheirAdRefresh) {
    GameShopDraws::Init(dbo, config, Jan10Noon, random);
    GameShopInfo& flash = *dbo.FindShopInfo(GameShopCategory::FlashSale);
    // Cleared so that the day change can be seen to set it again.
    flash.firstRefresh = false;
    const std::vector<std::string> flashIds = flash.goodsIds;
    const std::string dailyId = dbo.FindShopInfo(GameShopCategory::DailyDeals)->goodsIds[0];
    // One stock record in each category: the day change must remove the daily one and keep the
    // other.
    dbo.AddOrUpdateStock(dailyId, 0);
    dbo.AddOrUpdateStock(flashIds[0], 1);

    // 13:00 on the same date: an hour passing must not count as a new day.
    GameShopDraws::DayChanged(dbo, config, Jan10Noon + 3600, random);  // the same day
    EXPECT_FALSE(dbo.FindShopInfo(GameShopCategory::FlashSale)->firstRefresh);
    int stock = 0;
    EXPECT_TRUE(dbo.TryGetStock(dailyId, stock));

    // Noon plus 12 hours is exactly midnight, the first second of the new date, so the boundary
    // itself must already renew.
    const std::int64_t nextDay = Jan10Noon + 12 * 3600;  // 2026-01-11 00:00 local
    GameShopDraws::DayChanged(dbo, config, nextDay, random);
    EXPECT_FALSE(dbo.TryGetStock(dailyId, stock));
    // A failed lookup also writes -1, so a caller that ignores the result does not go on with an
    // old number; `stock` held 0 before this call.
    EXPECT_EQ(stock, -1);
    EXPECT_EQ(dbo.FindShopInfo(GameShopCategory::DailyDeals)->startTime, nextDay);
    const GameShopInfo& after = *dbo.FindShopInfo(GameShopCategory::FlashSale);
    EXPECT_TRUE(after.firstRefresh);
    EXPECT_EQ(after.goodsIds, flashIds);
    // The interval clock runs on across midnight: only its ad refresh comes back, while its lines,
    // start time and stock stay.
    EXPECT_EQ(after.startTime, Jan10Noon);
    EXPECT_TRUE(dbo.TryGetStock(flashIds[0], stock));
    EXPECT_EQ(stock, 1);
}

TEST_F(ShopRules, AStartOnALaterDayAppliesTheDayChangeMissedWhileClosed) {
    GameShopDraws::Init(dbo, config, Jan10Noon, random);
    const std::string dailyId = dbo.FindShopInfo(GameShopCategory::DailyDeals)->goodsIds[0];
    dbo.AddOrUpdateStock(dailyId, 0);
    dbo.FindShopInfo(GameShopCategory::FlashSale)->firstRefresh = false;
    // Three dates were missed but one renewal is enough, and it is stamped with the time of this
    // start, not with a past midnight.
    GameShopDraws::Init(dbo, config, Jan10Noon + 3 * 86400, random);
    int stock = 0;
    EXPECT_FALSE(dbo.TryGetStock(dailyId, stock));
    EXPECT_EQ(dbo.FindShopInfo(GameShopCategory::DailyDeals)->startTime, Jan10Noon + 3 * 86400);
    EXPECT_TRUE(dbo.FindShopInfo(GameShopCategory::FlashSale)->firstRefresh);
}

// The clock set back (a day, a year) renews nothing, at a start or in a running game, and the
// clocks never read more than what is left: the daily draws wait for a later date than the one
// they were made on, an interval draw for its interval.
TEST_F(ShopRules, TheClockSetBackRenewsNothingAndNoClockReadsMoreThanItsWait) {
    GameShopDraws::Init(dbo, config, Jan10Noon, random);
    const std::string dailyId = dbo.FindShopInfo(GameShopCategory::DailyDeals)->goodsIds[0];
    dbo.AddOrUpdateStock(dailyId, 0);  // the free daily line taken
    dbo.FindShopInfo(GameShopCategory::FlashSale)->firstRefresh = false;
    const GameShopInfo& flash = *dbo.FindShopInfo(GameShopCategory::FlashSale);
    // Both ways of noticing a date are tried at each earlier time: the running game's day change
    // and a start.
    for (std::int64_t back : {86400LL, 365 * 86400LL}) {
        SCOPED_TRACE(back);
        const std::int64_t then = Jan10Noon - back;
        GameShopDraws::DayChanged(dbo, config, then, random);
        GameShopDraws::Init(dbo, config, then, random);  // a start with the clock set back
        // Starts at -1 so that the 0 expected below must have come from the record.
        int stock = -1;
        EXPECT_TRUE(dbo.TryGetStock(dailyId, stock));
        EXPECT_EQ(stock, 0);
        EXPECT_FALSE(dbo.FindShopInfo(GameShopCategory::FlashSale)->firstRefresh);
        // With the clock a day back, start + interval - now would be 14400 + 86400 = 100800
        // seconds; the result must stop at the interval, 14400. The interval is passed in, so 240
        // is used here although the category is configured with 60.
        EXPECT_EQ(GameShopClock::Left(flash, 240, then), 240 * 60);  // not 4 h + the move
    }
    // The daily draws renew at the midnight after the day they were made on.
    EXPECT_EQ(GameShopClock::EveryDayText(Jan10Noon - 86400, dbo.dayIndex), "36:00后刷新");
    // The wait runs to the midnight after the day of the draw: 12 hours from that noon, and 24
    // more from noon the day before, which gives the 36:00 above.
    EXPECT_EQ(GameShopClock::EveryDayText(Jan10Noon, dbo.dayIndex), "12:00后刷新");
    // Back on the day they were made on: still nothing; the date after it renews them.
    GameShopDraws::DayChanged(dbo, config, Jan10Noon + 3600, random);
    int stock = -1;
    EXPECT_TRUE(dbo.TryGetStock(dailyId, stock));
    // The first midnight after the draw, where the renewal held back so far must happen.
    GameShopDraws::DayChanged(dbo, config, Jan10Noon + 12 * 3600, random);
    EXPECT_FALSE(dbo.TryGetStock(dailyId, stock));
}

TEST_F(ShopRules, ARefreshRedrawsWithFullStockAndRestartsTheClock) {
    GameShopDraws::Init(dbo, config, Jan10Noon, random);
    // Kept across the refresh on purpose: the checks below read the new draw through it, so
    // RefreshGoods has to update this entry in place rather than replace it.
    const GameShopInfo& flash = *dbo.FindShopInfo(GameShopCategory::FlashSale);
    for (const auto& id : flash.goodsIds)
        dbo.AddOrUpdateStock(id, 0);
    // After 59 of 60 minutes one minute is left, given in seconds; after 61 the result stops at 0
    // instead of going to -60.
    EXPECT_EQ(GameShopClock::Left(flash, 60, Jan10Noon + 59 * 60), 60);
    EXPECT_EQ(GameShopClock::Left(flash, 60, Jan10Noon + 61 * 60), 0);
    GameShopDraws::RefreshGoods(dbo, config, GameShopCategory::FlashSale, Jan10Noon + 3600, random);
    // Full stock is stored as no entry at all. Only the flash lines had entries, so the whole map
    // is empty once they are refreshed.
    EXPECT_TRUE(dbo.goodsMap.empty());
    EXPECT_EQ(flash.startTime, Jan10Noon + 3600);
    EXPECT_EQ(flash.goodsIds.size(), 2u);
    // A category without an info or a configuration is left alone.
    dbo.shopInfos.erase(GameShopCategory::DailyDeals);
    // The category is still configured, but its info is gone: a refresh must not create one, as
    // that is left to Init.
    GameShopDraws::RefreshGoods(dbo, config, GameShopCategory::DailyDeals, Jan10Noon, random);
    EXPECT_FALSE(dbo.FindShopInfo(GameShopCategory::DailyDeals));
}

TEST_F(ShopRules, PricesDoublePerUnitSoldAndTheFirstUnitsMaySellForAnAd) {
    struct Case {
        const char* name;
        GameShopGoodsConfig line;
        std::vector<int> prices;  // of the units, first to last
        std::vector<ShopBuyWay> ways;
    };
    using W = ShopBuyWay;
    // `prices` and `ways` hold one entry for each unit of stock, and the loop indexes both with
    // the same number, so they must be equally long. The first row names no buy way and expects
    // gold, the default.
    const Case cases[] = {
        {"doubling",
         {.priceChangeType = ShopPriceChangeType::PerDouble, .price = 10, .stock = 3},
         {10, 20, 40},
         {W::Gold, W::Gold, W::Gold}},
        {"fixed", {.price = 7, .stock = 2, .buyWay = W::Diamond}, {7, 7}, {W::Diamond, W::Diamond}},
        {"first for an ad",
         {.price = 5, .stock = 3, .buyWay = W::Gold, .byAdBuyCount = 1},
         {5, 5, 5},
         {W::Ad, W::Gold, W::Gold}},
        {"an ad line", {.price = 0, .stock = 2, .buyWay = W::Ad}, {0, 0}, {W::Ad, W::Ad}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameShopGoodsConfig line = c.line;
        line.id = "line";
        // Starts empty, which must read as the full configured stock with nothing sold.
        GameShopDbo record;
        for (std::size_t unit = 0; unit < c.prices.size(); ++unit) {
            // The rules work from the units sold, the configured stock less the saved one. In the
            // doubling row, a saved stock of 2 out of 3 means one sold, so the price is 10 doubled
            // once, 20.
            auto s = GameShopGoodsRules::Of(record, line);
            EXPECT_EQ(s.price, c.prices[unit]) << "unit " << unit;
            EXPECT_EQ(s.buyWay, c.ways[unit]) << "unit " << unit;
            EXPECT_EQ(s.stock, line.stock - static_cast<int>(unit));
            EXPECT_FALSE(s.soldOut);
            // Stands in for a purchase: saving one unit less is all that moves the line to its
            // next price and buy way.
            record.AddOrUpdateStock(line.id, s.stock - 1);
        }
        // The saved stock is now 0, which means sold out, unlike a missing entry, which means
        // full.
        EXPECT_TRUE(GameShopGoodsRules::Of(record, line).soldOut);
        record.RemoveStockData({line.id});  // a refresh: the first price again
        EXPECT_EQ(GameShopGoodsRules::Of(record, line).price, c.prices[0]);
    }
}

TEST_F(ShopRules, ADoublingPriceStopsAtTheLargestPriceInsteadOfTurningNegative) {
    GameShopGoodsConfig line{
        .id = "big", .priceChangeType = ShopPriceChangeType::PerDouble, .price = 1000, .stock = 40};
    // 1000 doubled 21 times is 2097152000 and still fits an int; the 22nd doubling would not. The
    // loop goes on past 32 sold, where shifting a 32-bit value would no longer be defined.
    for (int sold = 0; sold < 40; ++sold)
        EXPECT_GT(GameShopGoodsRules::Price(line, sold), 0) << sold;
    EXPECT_EQ(GameShopGoodsRules::Price(line, 31), 2147483647);
    // A saved stock of 42 against 40 configured gives -2 sold; the price must stay at its base and
    // not be halved.
    EXPECT_EQ(GameShopGoodsRules::Price(line, -2), 1000);  // more stock saved than configured
}

TEST_F(ShopRules, ClocksReadHoursAndMinutesOrMinutesAndSeconds) {
    // 2026-01-10 12:00 local: twelve hours to midnight.
    EXPECT_EQ(GameShopClock::EveryDayText(Jan10Noon), "12:00后刷新");
    // 23:59:30 leaves 30 seconds, which is under an hour and so reads as minutes and seconds.
    EXPECT_EQ(GameShopClock::EveryDayText(Jan10Noon + 11 * 3600 + 59 * 60 + 30), "00:30");
    EXPECT_EQ(GameShopClock::LeftText(59 * 60 + 5), "59:05后刷新");
    // Exactly one hour is where the form changes: 3600 seconds already reads as hours and minutes,
    // while 59:05 above is minutes and seconds.
    EXPECT_EQ(GameShopClock::LeftText(3600), "01:00后刷新");
    EXPECT_EQ(GameShopClock::LeftText(4 * 3600 - 60), "03:59后刷新");
}

TEST_F(ShopRules, TheRecordReadsBackAndADamagedOneIsRefused) {
    GameShopDraws::Init(dbo, config, Jan10Noon, random);
    // Gives the goods map an entry, so that it is covered by the round trip and can be damaged
    // below.
    dbo.AddOrUpdateStock("f1", 2);
    GameShopDbo back =
        engine::ReadRecord<GameShopDbo>(engine::JsonIn(engine::WriteRecord(dbo), "save.json"));
    // Comparing the written forms covers every saved field at once; a field that is not written
    // would go unnoticed.
    EXPECT_EQ(engine::WriteRecord(back), engine::WriteRecord(dbo));
    EXPECT_EQ(back.FindShopInfo(GameShopCategory::FlashSale)->goodsIds,
              dbo.FindShopInfo(GameShopCategory::FlashSale)->goodsIds);

    engine::Json bad = engine::WriteRecord(dbo);
    // The key stays valid and only the value inside is out of range, so the reader has to check
    // the category itself.
    bad["shopInfos"]["1"]["category"] = 9;
    EXPECT_THROW(engine::ReadRecord<GameShopDbo>(engine::JsonIn(bad, "save.json")),
                 engine::ContentError);
    // Written again from the good record, so that the second refusal cannot be due to the first
    // damage.
    bad = engine::WriteRecord(dbo);
    bad["goodsMap"]["f1"]["stock"] = "two";
    EXPECT_THROW(engine::ReadRecord<GameShopDbo>(engine::JsonIn(bad, "save.json")),
                 engine::ContentError);
}

}  // namespace
