// The device clock moved under a running game, as a player does: the day's sign-in claimed, the
// shop's free daily energy taken, a spawner cooling, a chest opening, energy spent and a cat's
// gift collected, then the clock set back or forward. A clock set back never pays a daily claim
// twice and never makes a countdown show or wait more than its interval; a clock set forward
// ends what the time passed covers and makes a later date a new day. Checked on screen and in
// the save.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardGame.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "database/activity/GameActivityDbo.h"
#include "database/character/GameCharacterDbo.h"
#include "database/shop/GameShopDbo.h"
#include "engine/Json.h"
#include "engine/save/SaveStore.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Text.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/GameSpawnCdFx.h"
#include "gameplay/map/GameRoleDetail.h"
#include "kit/util/Utils.h"
#include "shop/GameShop.h"
#include "shop/GameShopCategoryCell.h"
#include "support/TempFolder.h"
#include "support/TunedAssets.h"

namespace {

using boardtest::BoardGame;
using Game::Logics::Database::DB;
using Game::Logics::Gameplay::GameContext;
using Game::Logics::Gameplay::GameRoleDetail;
using Game::Logics::Gameplay::GameShopCategory;
using Game::Logics::Shop::GameShop;
using Game::Logics::Shop::GameShopCategoryCell;

constexpr double Jan10Noon = 1768017600;  // 2026-01-10 12:00 in the tests' zone (UTC+8)
constexpr double Day = 86400, Year = 365 * Day;
constexpr const char* Claim = "Popup Root/HallPopups/HallSignIn/Panel/BtnSignIn/Face";
constexpr const char* SignInTip = "UI Root/Hall/HallButtons/BtnSignIn/SignInTip";
constexpr const char* EnergyPill = "UI Root/Hall/BasicUi/StatusBar/Energy/EnergyTime";
constexpr const char* FlashClock =
    "UI Root/Hall/Shop/Scroll/Content/FlashSale/Header/Clock/Text_Time";
constexpr const char* GiftLine = "Popup Root/GameRoleDetail/Panel/BtnReward/Line";
constexpr const char* FreeEnergy = "daily.energy.free";
// The start board's seed bag (6 taps, a 150 s cooldown) and energy box (opens in 30 s).
constexpr int SeedCol = 0, SeedRow = 0, ChestCol = 0, ChestRow = 2;

struct ClockMoves : ::testing::Test {
    testsupport::TunedAssets content{testsupport::SeedBagOfSixTaps(),
                                     testsupport::EnergyOf100Every300s()};
    std::unique_ptr<BoardGame> game;
    engine::testkit::Driver* d = nullptr;

    // A new game at noon: each of the six things that keep time is used once.
    void Play(const std::filesystem::path& saves) {
        game = std::make_unique<BoardGame>(saves,
                                           engine::testkit::DriverOptions{.clockStart = Jan10Noon},
                                           BoardGame::View::Opening);
        d = &game->driver();
        d->StepSeconds(0.4);  // the sign-in popup has opened
        Tap(Claim);           // the day's sign-in
        game->CloseSignIn();
        // The shop's free daily energy, in the day's draw.
        auto& shop = *engine::FindObjectOfType<GameShop>();
        shop.ShowGameShop();
        DB::shopDbo().FindShopInfo(GameShopCategory::DailyDeals)->goodsIds = {FreeEnergy};
        dynamic_cast<GameShopCategoryCell*>(shop.CellOf(GameShopCategory::DailyDeals))
            ->RefreshGoods();
        d->Step(2);
        Tap("UI Root/Hall/Shop/Scroll/Content/DailyDeals/Goods/" + std::string(FreeEnergy) +
            "/BtnBuy/Face");
        shop.Hide();
        d->StepSeconds(0.5);
        // Energy spent on the way (the free energy lifted it above the cap).
        DB::player().ChangeEnergy(-20, /*notify=*/true, /*checkLimit=*/false, /*playSound=*/false);
        game->ShowBoard();
        for (int i = 0; i < 6; ++i) {  // the seed bag's taps run out into its cooldown
            game->Tap(SeedCol, SeedRow);
            game->Wait(0.2);
            game->Tap(SeedCol, SeedRow);
            game->Wait(0.2);
        }
        game->Item(ChestCol, ChestRow)->Open();
        // The cat whose gift comes every 30 minutes.
        DB::characterDbo().TryAddCharacterInfo("oreo");
        GameRoleDetail::Find()->Show(*GameContext::Instance()->roles->Find("oreo"));
        d->StepSeconds(0.5);
        Tap("Popup Root/GameRoleDetail/Panel/BtnReward");
        GameRoleDetail::Find()->OnClose();
        d->StepSeconds(0.5);
    }
    void Tap(const std::string& path) {
        auto tapped = d->TapObject(path);
        ASSERT_TRUE(tapped) << path << ": " << tapped.error;
        d->StepSeconds(0.5);
    }
    std::string Text(const std::string& path) {
        engine::GameObject* o = d->FindObject(path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    bool Shown(const std::string& path) {
        engine::GameObject* o = d->FindObject(path);
        return o && o->activeInHierarchy();
    }
    std::int64_t Now() { return ZRKit::Utils::GetTimeStamp(); }
    float RingLeft(int col, int row) {
        auto* ring = game->Item(col, row)->_spawnCdFx.Get();
        return ring ? ring->remaining() : 0;
    }
    int Stock(const std::string& id) {
        int stock = 0;
        return DB::shopDbo().TryGetStock(id, stock) ? stock : -1;
    }
    // Every time stamp saved for a countdown's start lies at or before now.
    void ExpectNoSavedStartAhead() {
        const std::int64_t now = Now();
        const engine::Json& player = *DB::Settings().Find("KeyPlayerDBO");
        EXPECT_LE(player.at("energyRestoreTime").get<std::int64_t>(), now);
        for (const auto& [category, info] :
             DB::Settings().Find("GameShopDbo")->at("shopInfos").items())
            EXPECT_LE(info.at("startTime").get<std::int64_t>(), now) << category;
        for (const auto& [id, cat] :
             DB::Settings().Find("characterDbo")->at("characterInfos").items())
            EXPECT_LE(cat.at("productStartTime").get<std::int64_t>(), now) << id;
        const engine::Json board = engine::Json::parse(game->StoredBoard());
        for (const auto& block : board.at("blocks"))
            if (block.contains("itemDbo") && block["itemDbo"].is_object()) {
                EXPECT_LE(block["itemDbo"].at("startCdTime").get<std::int64_t>(), now);
                EXPECT_LE(block["itemDbo"].at("startSpawnCountTime").get<std::int64_t>(), now);
            }
    }
};

TEST_F(ClockMoves, TheClockSetBackPaysNothingTwiceAndNoCountdownExceedsItsInterval) {
    struct Case {
        const char* name;
        std::vector<double> moves;
        bool newDay;  // the calendar reached a later date than the claims were made on
        bool ended;   // the time passed covers every countdown
    };
    const Case cases[] = {
        {"back an hour", {-3600}, false, false},
        {"back a day", {-Day}, false, false},
        {"back a year", {-Year}, false, false},
        {"forward a year", {Year}, true, true},
        {"back a day, then forward a day", {-Day, Day}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempFolder saves;
        Play(saves.path());
        ASSERT_TRUE(DB::activityDbo().signIn.isUsed);
        ASSERT_EQ(Stock(FreeEnergy), 0);
        ASSERT_TRUE(game->Item(SeedCol, SeedRow)->IsCd());
        ASSERT_TRUE(game->Item(ChestCol, ChestRow)->IsCd());
        const int diamonds = DB::player().diamond;
        for (double move : c.moves) {
            d->MoveClock(move);
            d->StepSeconds(2.5);  // every 1-second check, and the board's save after it
        }
        GameRoleDetail::Find()->Show(*GameContext::Instance()->roles->Find("oreo"));
        d->StepSeconds(1.1);

        // The daily claims: used until a later date.
        EXPECT_EQ(DB::activityDbo().signIn.isUsed, !c.newDay);
        EXPECT_EQ(Shown(SignInTip), c.newDay);
        EXPECT_EQ(DB::player().diamond, diamonds);
        if (!c.newDay)
            EXPECT_EQ(Stock(FreeEnergy), 0);
        else
            EXPECT_EQ(Stock(FreeEnergy), -1);

        // The countdowns: never more than their intervals.
        engine::FindObjectOfType<GameShop>()->ShowGameShop();
        d->StepSeconds(1.1);
        EXPECT_EQ(Text(FlashClock), "03:59后刷新");  // a 4-hour draw
        const std::string pill = Text(std::string(EnergyPill) + "/Text_EnergyTime");
        if (c.ended) {
            EXPECT_EQ(DB::player().energy, 100);
            EXPECT_FALSE(Shown(EnergyPill));
            EXPECT_FALSE(game->Item(SeedCol, SeedRow)->IsCd());
            EXPECT_FALSE(game->Item(ChestCol, ChestRow)->IsCd());
            EXPECT_TRUE(game->Item(ChestCol, ChestRow)->IsReady());
            EXPECT_EQ(Text(GiftLine), "可以领取");
        } else {
            EXPECT_TRUE(Shown(EnergyPill));
            EXPECT_EQ(pill.substr(0, 3), "04:") << pill;  // of a 5-minute period
            EXPECT_GT(RingLeft(SeedCol, SeedRow), 140);
            EXPECT_LE(RingLeft(SeedCol, SeedRow), 150);
            EXPECT_GT(RingLeft(ChestCol, ChestRow), 20);
            EXPECT_LE(RingLeft(ChestCol, ChestRow), 30);
            EXPECT_EQ(Text(GiftLine).substr(0, 3), "29:") << Text(GiftLine);
            // The rings count on from there; neither waits for the clock to come back.
            const float seed = RingLeft(SeedCol, SeedRow), chest = RingLeft(ChestCol, ChestRow);
            d->StepSeconds(5);
            EXPECT_NEAR(seed - RingLeft(SeedCol, SeedRow), 5, 1.1);
            EXPECT_NEAR(chest - RingLeft(ChestCol, ChestRow), 5, 1.1);
        }
        ExpectNoSavedStartAhead();
        game.reset();
    }
}

}  // namespace
