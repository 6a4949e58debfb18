// The item status bar under the board, played through the real main scene: what it shows for
// the selected cell and what its buttons do when the player taps them. Cells of the start
// layout used here: (2, 0) Flower, (0, 3) Flower:2 under half fog, (0, 2) EnergyBox and
// (6, 2) Drawer (chests that open over time).
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <utility>

#include "board/BoardGame.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "engine/Engine.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/i18n/Localization.h"
#include "engine/net/Reachability.h"
#include "engine/save/SaveStore.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/GameItemStatusBar.h"
#include "gameplay/board/ItemFactory.h"
#include "global/Context.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"
#include "sdk/testads/TestAdOverlay.h"
#include "support/TempFolder.h"

using namespace boardtest;
using Game::Logics::Database::DB;
using Game::Logics::Gameplay::GameContext;
using Game::Logics::Gameplay::GameItemStatusBar;
using Game::Logics::Global::CurrencyType;

namespace {

// The wording is looked up when called, so an expectation built on it follows the string table.
// The button captions below are compared with literal text instead.
std::string Term(const char* key) {
    return engine::Localization::Get().Text(key);
}

// Ends in a slash because Shown and TextOf append a path below the card. The two button constants
// after it are full paths, as TapButton adds no prefix. Being constexpr, this pointer is ready
// before those strings are built at start-up.
constexpr const char* Card = "UI Root/Board/ItemStatusBar/Card/";
const std::string BuyButton = std::string(Card) + "BtnBuy/Face";
const std::string OpenButton = std::string(Card) + "BtnOpen/Face";

// Member order matters: the folder must exist before the game that saves into it and outlive it,
// and the bar is looked up once the game stands. Googletest builds a new fixture for each test, so
// a sale or a spent diamond in one test doesn't reach the next.
struct StatusBar : ::testing::Test {
    testsupport::TempFolder saves;
    BoardGame game{saves.path()};
    GameItemStatusBar& bar =
        *Game::Logics::Global::Context::Of<Game::Logics::Gameplay::GameItemStatusBar>();

    // Whether the bar's part at `path` (below the card) is shown.
    bool Shown(const std::string& path) {
        // False means either that no object has this path or that it or a parent is inactive. When
        // a path changes in the scene, update the negative checks too: they would go on passing
        // with the old one.
        engine::GameObject* o = game.driver().FindObject(std::string(Card) + path);
        return o && o->activeInHierarchy();
    }
    // Gives "?" when the object or its Text is missing, which differs from an empty label. A check
    // for an empty name therefore fails on a wrong path instead of passing by accident.
    std::string TextOf(const std::string& path) {
        engine::GameObject* o = game.driver().FindObject(std::string(Card) + path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "?";
    }
    // Forcing the service is not enough by itself: the scene sees the change at its next check, so
    // the wait is a little over one second. Running countdowns move on by the same 1.1 s.
    void SetNetwork(bool on) {
        game.driver().engine().Service<engine::Reachability>().Force(on);
        game.Wait(1.1);  // the main scene checks the network once a second
    }
    // Takes a full path from the UI root. A failed ASSERT here leaves this helper but not the
    // calling test, which goes on to its own expectations. The short wait gives the game some
    // frames to react.
    void TapButton(const std::string& path) {
        ASSERT_TRUE(game.driver().TapObject(path)) << path;
        game.Wait(0.1);
    }
    // The seed bag at (0, 0) spends its one tap on a product and starts its cooldown.
    void CoolTheSeedBag() {
        // The level data is changed before the taps so that a single use empties the bag: the
        // first tap selects it, the second spends the one tap. With minBasicCount 1 an ad gives
        // back half rounded up, which is 1 tap again. The bag stays selected, so the bar shows its
        // speed-up offers afterwards.
        auto& seed = DataOf("SeedBag", 1);
        seed.spawnCount = 1;
        seed.minBasicCount = 1;
        game.Tap(0, 0);
        game.Wait(0.2);
        game.Tap(0, 0);
    }
    // Returns the catalogue's own entry by reference, so a write changes the numbers the game
    // plays with, for all items of that chain and level. Levels count from 1, so level 1 is
    // dataList[0]; the level must exist in the chain. An unknown chain name throws and so fails
    // the test.
    Game::Logics::Gameplay::GameUpgradeableData& DataOf(const char* chain, int level) {
        for (auto& c : GameContext::Instance()->catalogue->chains())
            if (c->prefab && c->prefab->name == chain)
                return c->dataList[static_cast<std::size_t>(level - 1)];
        throw std::runtime_error(chain);
    }
};

TEST_F(StatusBar, ShowsTheHintUntilAnItemIsSelectedAndTheItemAfter) {
    EXPECT_TRUE(game.driver().ShowsText(Term(GameItemStatusBar::DefaultDesc)));
    EXPECT_FALSE(Shown("BtnBuy"));
    EXPECT_FALSE(Shown("IconFrame/BtnInfo"));
    // Read before the tap, so that the bar's text is compared with the item itself.
    std::string name = game.Item(2, 0)->ItemName();
    game.Tap(2, 0);
    EXPECT_EQ(TextOf("Text_Name"), name);
    EXPECT_EQ(TextOf("Text_Desc"), game.Item(2, 0)->ItemDesc());
    EXPECT_TRUE(Shown("IconFrame/BtnInfo"));
    EXPECT_EQ(TextOf("BtnBuy/Face/Text_Op"), "出售");
    EXPECT_EQ(TextOf("BtnBuy/Face/Text_Currency"), "1");
    EXPECT_EQ(bar._btnBuy->_currencyType, CurrencyType::Gold);
    EXPECT_FALSE(Shown("BtnSpeed"));
    EXPECT_FALSE(Shown("BtnAd"));
    EXPECT_FALSE(Shown("BtnOpen"));
    // The selection marker pops in, then pulses.
    auto* marker = game.board()._indicator->gameObject().GetComponent<engine::SkeletonAnimation>();
    // Checked with no wait after the tap, while the one-shot animation is still on track 0. By 0.4
    // s later the looping one must have replaced it.
    EXPECT_EQ(marker->GetCurrent(0)->name, "CanMergeAppear");
    game.Wait(0.4);
    EXPECT_EQ(marker->GetCurrent(0)->name, "CanMerge");
    EXPECT_TRUE(marker->GetCurrent(0)->loop);
    game.driver().Screenshot(std::filesystem::path(MR_BINARY_DIR) / "screens" /
                             "status_bar_sell.png");
    // A merge resets the bar.
    game.Drag(2, 0, 3, 0);
    // An empty name together with the default description is how the bar looks with nothing
    // selected; the step test further down relies on the same sign.
    EXPECT_EQ(TextOf("Text_Name"), "");
    EXPECT_EQ(TextOf("Text_Desc"), Term(GameItemStatusBar::DefaultDesc));
}

TEST_F(StatusBar, SellingPaysTheGoldEmptiesTheCellAndHidesTheMarker) {
    // Balances are compared with the value before the action, so the test doesn't depend on what a
    // new game starts with.
    int gold = DB::player().gold;
    game.Tap(2, 0);
    TapButton(BuyButton);
    EXPECT_EQ(DB::player().gold, gold + 1);
    EXPECT_EQ(game.Cell(2, 0), "-");
    EXPECT_FALSE(game.board()._indicator->gameObject().activeSelf());
    EXPECT_TRUE(game.driver().ShowsText(Term(GameItemStatusBar::DefaultDesc)));
    game.Wait(1.1);  // the board saves a second after the sale; the player record at once
    EXPECT_EQ(DB::Settings().Find("KeyPlayerDBO")->at("gold"), gold + 1);
    // Entry 2 of the stored blocks is cell (2, 0). An emptied cell may be saved without an itemDbo
    // or with a null one, and both count as empty.
    engine::Json board = engine::Json::parse(game.StoredBoard());
    EXPECT_FALSE(board["blocks"][2].contains("itemDbo") &&
                 !board["blocks"][2]["itemDbo"].is_null());
}

TEST_F(StatusBar, ASpawnerOrAChestIsSoldOnlyAfterThePlayerConfirms) {
    constexpr const char* Confirm = "Popup Root/CommonAlert/Panel/Buttons/Confirm";
    constexpr const char* Cancel = "Popup Root/CommonAlert/Panel/Buttons/Cancel";
    // A closed chest has no sell button, so it is opened and its countdown ended first, in this
    // order. The calls go to the item directly and leave the bar out of it.
    game.Item(0, 2)->Open();  // an opened EnergyBox can be sold
    game.Item(0, 2)->SpeedUp(false);
    struct Case {
        const char* what;
        int col, row;
        bool asks;
    };
    for (Case c : {Case{"a Flower sells at once", 2, 0, false},
                   Case{"the SeedBag spawner asks first", 0, 0, true},
                   Case{"the EnergyBox chest asks first", 0, 2, true}}) {
        SCOPED_TRACE(c.what);
        std::string cell = game.Cell(c.col, c.row);
        // The price has to be read now: after the sale the cell holds no item to ask.
        int gold = DB::player().gold, price = game.Item(c.col, c.row)->SalePrice();
        game.Tap(c.col, c.row);
        game.Wait(0.2);
        TapButton(BuyButton);
        game.Wait(0.4);
        if (c.asks) {
            std::string name = game.Item(c.col, c.row)->ItemName();
            EXPECT_TRUE(game.driver().ShowsText("确定以" + std::to_string(price) + "金币出售" +
                                                name + "吗？出售后无法找回。"));
            // While the question is open, neither the cell nor the gold may have changed.
            EXPECT_EQ(game.Cell(c.col, c.row), cell);
            EXPECT_EQ(DB::player().gold, gold);
            // The row keeps the file names apart: the spawner gives sell_confirm_0.png and the
            // chest sell_confirm_2.png. Another asking case on row 0 or 2 would overwrite one of
            // them.
            game.driver().Screenshot(std::filesystem::path(MR_BINARY_DIR) / "screens" /
                                     ("sell_confirm_" + std::to_string(c.row) + ".png"));
            ASSERT_TRUE(game.driver().TapObject(Cancel));  // no: it stays
            game.Wait(0.5);
            EXPECT_EQ(game.Cell(c.col, c.row), cell);
            // Pressed again without selecting the cell anew, so the selection must survive a
            // cancelled sale.
            TapButton(BuyButton);
            game.Wait(0.4);
            ASSERT_TRUE(game.driver().TapObject(Confirm));
            game.Wait(0.5);
        }
        // Both ways end here, with or without the question. The gold is measured from the start of
        // this pass, so a cancelled sale that paid, or a confirmed one that paid twice, would
        // show.
        EXPECT_EQ(game.Cell(c.col, c.row), "-");
        EXPECT_EQ(DB::player().gold, gold + price);
    }
}

TEST_F(StatusBar, AHalfFoggedItemIsUnlockedForDiamondsOnlyWithANetwork) {
    game.Tap(0, 3);
    EXPECT_EQ(TextOf("Text_Name"), game.Item(0, 3)->ItemName() + "(锁定)");
    EXPECT_EQ(TextOf("BtnBuy/Face/Text_Op"), "解锁");
    // Taken from the catalogue rather than written out, so a change of the unlock price in the
    // content doesn't break the test.
    int price = DataOf("Flower", 2).unlockPrice;
    EXPECT_EQ(TextOf("BtnBuy/Face/Text_Currency"), std::to_string(price));
    EXPECT_EQ(bar._btnBuy->_currencyType, CurrencyType::Diamond);
    game.driver().Screenshot(std::filesystem::path(MR_BINARY_DIR) / "screens" /
                             "status_bar_unlock.png");

    struct Case {
        bool network;
        int diamonds;
        const char* told;
    };
    // In each case just one condition fails: first there are diamonds enough but no network, then
    // a network but one diamond too few. The message thus shows which check stopped the unlock.
    for (Case c : {Case{false, 50, GameItemStatusBar::NoNetworkTip},
                   Case{true, price - 1, GameItemStatusBar::NoDiamondTip}}) {
        SCOPED_TRACE(c.told);
        SetNetwork(c.network);
        DB::player().diamond = c.diamonds;
        TapButton(BuyButton);
        EXPECT_TRUE(game.driver().ShowsText(Term(c.told)));
        EXPECT_EQ(DB::player().diamond, c.diamonds);
        // The trailing "~" marks an item under half fog. It must still be there after a refusal
        // and be gone after the paid unlock below.
        EXPECT_EQ(game.Cell(0, 3), "Flower:2~");
    }
    // The network is still on from the last case, so the diamonds are all that was lacking.
    // Reordering the cases would break this step.
    DB::player().diamond = 50;
    TapButton(BuyButton);
    EXPECT_EQ(DB::player().diamond, 50 - price);
    EXPECT_EQ(game.Cell(0, 3), "Flower:2");
    EXPECT_EQ(TextOf("Text_Desc"), Term(GameItemStatusBar::DefaultDesc));
    game.Wait(1.1);
    // The colour is compared exactly with 1, so it must have come back to full by the end of the
    // wait above.
    EXPECT_EQ(game.Item(0, 3)->_look->color.r, 1.0f);
    EXPECT_EQ(DB::Settings().Find("KeyPlayerDBO")->at("diamond"), 50 - price);
}

TEST_F(StatusBar, AnItemWithoutASalePriceHasNoBuyButton) {
    // Set before the tap, because the bar takes the price when it is filled in for the selected
    // cell.
    DataOf("Flower", 1).salePrice = 0;
    game.Tap(2, 0);
    EXPECT_FALSE(Shown("BtnBuy"));
    EXPECT_TRUE(Shown("IconFrame/BtnInfo"));
}

TEST_F(StatusBar, AClosedChestOffersOnlyOpeningAndOnlyOneOpensAtATime) {
    // 150 s is two and a half minutes, and the label is expected to drop the half: 150 / 60 gives
    // "2m".
    DataOf("EnergyBox", 1).openTime = 150;
    game.Tap(0, 2);
    EXPECT_TRUE(Shown("BtnOpen"));
    EXPECT_EQ(TextOf("BtnOpen/Face/Text_Currency"), "2m");
    EXPECT_FALSE(Shown("BtnBuy"));
    EXPECT_FALSE(Shown("BtnSpeed"));
    EXPECT_FALSE(Shown("BtnAd"));
    // The hint belongs to a chest that has to wait for another one. Nothing is opening yet, so it
    // stays hidden here and appears for the second chest below.
    EXPECT_FALSE(Shown("OpenTip"));
    game.driver().Screenshot(std::filesystem::path(MR_BINARY_DIR) / "screens" /
                             "status_bar_open.png");
    TapButton(OpenButton);
    // IsOpen turns true as soon as the opening starts, IsReady when the countdown has ended.
    // Between the two the chest is opening and gives nothing yet.
    EXPECT_TRUE(game.Item(0, 2)->IsOpen());
    EXPECT_FALSE(game.Item(0, 2)->IsReady());
    EXPECT_FALSE(Shown("BtnOpen"));
    EXPECT_FALSE(Shown("BtnAd"));  // an item being opened is sped up with diamonds only
    // The other chest can't open meanwhile: the hint stands in for its open button.
    game.Tap(6, 2);
    EXPECT_FALSE(Shown("BtnOpen"));
    EXPECT_TRUE(Shown("OpenTip"));
    game.driver().Screenshot(std::filesystem::path(MR_BINARY_DIR) / "screens" /
                             "status_bar_open_tip.png");
}

TEST_F(StatusBar, TheOpeningTimeReadsInMinutesOrBelowAMinuteInSeconds) {
    struct Case {
        int openTime;
        const char* shown;
    };
    // The cases sit around the change of unit: 60 s is the first value shown in minutes, 59 s the
    // last in seconds.
    for (Case c : {Case{150, "2m"}, Case{60, "1m"}, Case{59, "59s"}, Case{30, "30s"}}) {
        SCOPED_TRACE(c.openTime);
        DataOf("EnergyBox", 1).openTime = c.openTime;
        // Filled in directly instead of by a tap: the chest stays closed throughout, and each call
        // must read the opening time just set.
        bar.UpdateUI(game.At(0, 2));
        EXPECT_EQ(TextOf("BtnOpen/Face/Text_Currency"), c.shown);
    }
}

TEST_F(StatusBar, AChestUnderHalfFogIsUnlockedFirstAndNeverOpened) {
    game.Tap(6, 4);  // a PiggyBank, closed, under half fog
    ASSERT_FALSE(game.Item(6, 4)->IsOpen());
    EXPECT_FALSE(Shown("BtnOpen"));
    EXPECT_FALSE(Shown("OpenTip"));
    // The fog comes before the chest's own state: the buy button is there to unlock, and neither
    // the open button nor its hint shows.
    EXPECT_TRUE(Shown("BtnBuy"));
    EXPECT_EQ(TextOf("BtnBuy/Face/Text_Op"), "解锁");
    game.Item(6, 4)->Open();  // asked directly it stays closed too
    EXPECT_FALSE(game.Item(6, 4)->IsOpen());
    // A refused opening must not count as a running one either, or the bar would show the other
    // chests the hint instead of their open button.
    EXPECT_FALSE(game.board().HasOpeningItem());
}

TEST_F(StatusBar, DiamondsEndAnOpeningOnlyWithANetworkAndEnoughOfThem) {
    game.Tap(0, 2);
    TapButton(OpenButton);
    ASSERT_TRUE(Shown("BtnSpeed"));
    int cost = DataOf("EnergyBox", 1).speedUpCost;
    EXPECT_EQ(TextOf("BtnSpeed/Face/Text_Currency"), std::to_string(cost));
    EXPECT_EQ(bar._btnSpeed->_currencyType, CurrencyType::Diamond);
    const std::string speed = std::string(Card) + "BtnSpeed/Face";
    struct Case {
        bool network;
        int diamonds;
        const char* told;
    };
    // Again one condition fails at a time. The waits of this test add up to about 2.6 s, far less
    // than the box's 30 s opening, so it can't become ready by itself and only the payment below
    // explains IsReady.
    for (Case c : {Case{false, 50, GameItemStatusBar::NoNetworkTip},
                   Case{true, cost - 1, GameItemStatusBar::NoDiamondTip}}) {
        SCOPED_TRACE(c.told);
        SetNetwork(c.network);
        DB::player().diamond = c.diamonds;
        TapButton(speed);
        EXPECT_TRUE(game.driver().ShowsText(Term(c.told)));
        EXPECT_EQ(DB::player().diamond, c.diamonds);
        EXPECT_FALSE(game.Item(0, 2)->IsReady());
    }
    DB::player().diamond = 50;
    TapButton(speed);
    EXPECT_EQ(DB::player().diamond, 50 - cost);
    EXPECT_TRUE(game.Item(0, 2)->IsReady());
    EXPECT_FALSE(Shown("BtnSpeed"));  // refreshed when the countdown ended
}

TEST_F(StatusBar, AWatchedAdSpeedsUpACoolingSpawnerAndIsReported) {
    CoolTheSeedBag();
    ASSERT_TRUE(game.Item(0, 0)->IsCd());
    // A cooling spawner offers the ad, the diamonds and the sale together, unlike a chest being
    // opened, which has no ad button.
    ASSERT_TRUE(Shown("BtnAd"));
    EXPECT_EQ(TextOf("BtnAd/Face/Label"), "加速");
    EXPECT_TRUE(Shown("BtnSpeed"));
    EXPECT_TRUE(Shown("BtnBuy"));
    game.driver().Screenshot(std::filesystem::path(MR_BINARY_DIR) / "screens" /
                             "status_bar_cooling.png");
    SetNetwork(true);
    ASSERT_TRUE(game.driver().TapObject(std::string(Card) + "BtnAd/Face"));
    EXPECT_TRUE(game.Item(0, 0)->IsCd());  // nothing before the ad is watched
    ASSERT_TRUE(game.WatchAd());
    EXPECT_FALSE(game.Item(0, 0)->IsCd());
    EXPECT_TRUE(game.driver().Logged("发送埋点事件[Event_InBoard_Ad]"));
}

TEST_F(StatusBar, SelectionMarkerAndBarAgreeAfterEveryAction) {
    SetNetwork(true);
    DB::player().diamond = 100;
    // An alarm clock under the half fog of (0, 3): unlocked, it must wait for its own tap.
    auto& tmpl = *GameContext::Instance()->catalogue->FindTemplate("AlarmClock");
    GameBoardBlock& fogged = *game.At(0, 3);
    // Takes out the Flower but leaves the cell's fog, so the clock put in its place comes under
    // the same half fog.
    fogged.RemoveItem(true);
    fogged._item = static_cast<Game::Logics::Gameplay::GameBlockItem*>(
        &Game::Logics::Gameplay::ItemFactory::CloneItem(tmpl, 1, fogged.gameObject()));
    // The item was assigned to the cell by hand, so its state has to be brought in line with the
    // fog here; the check below confirms that the clock counts as fogged.
    fogged.CheckItemStatus();
    ASSERT_EQ(game.Cell(0, 3), "AlarmClock:1~");

    struct Step {
        const char* what;
        std::function<void()> act;
        const char* shown;  // the cell the bar and the marker show, or null for none
    };
    // The steps form one story and each begins where the one before ended, so they can't be
    // reordered. The notification after the sale must not bring the sold Flower back to the bar.
    // Likewise the clock must be selected by the tap after its unlock, not used up by it.
    const Step steps[] = {
        {"select a Flower", [&] { game.Tap(2, 0); }, "Flower:1"},
        {"sell it", [&] { TapButton(BuyButton); }, nullptr},
        {"a countdown ends elsewhere",
         [&] { ZRKit::EventManager::Notify(ZRKit::GameEvent::GameplayItemStatusBarUpdate); },
         nullptr},
        {"select the fogged clock", [&] { game.Tap(0, 3); }, "AlarmClock:1~"},
        {"unlock it with diamonds", [&] { TapButton(BuyButton); }, nullptr},
        {"tap it: selected, not used", [&] { game.Tap(0, 3); }, "AlarmClock:1"},
        {"merge two Flowers", [&] { game.Drag(2, 1, 3, 1); }, nullptr},
        {"select the gold", [&] { game.Tap(1, 3); }, "Gold:1"},
        {"tap it: paid out", [&] { game.Tap(1, 3); }, nullptr},
    };
    // Two Flowers to merge on row 1 (two empty cells next to each other there).
    auto& flower = *GameContext::Instance()->catalogue->FindTemplate("Flower");
    for (auto [col, row] : {std::pair{2, 1}, std::pair{3, 1}}) {
        // Whatever lies in the two cells is removed before _item is overwritten. This runs after
        // the table is built but before its first step, as the lambdas are called in the loop
        // below.
        game.At(col, row)->RemoveItem(true);
        game.At(col, row)->_item = static_cast<Game::Logics::Gameplay::GameBlockItem*>(
            &Game::Logics::Gameplay::ItemFactory::CloneItem(flower, 1,
                                                            game.At(col, row)->gameObject()));
    }
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        // Long enough for a tapped currency item to reach its counter, which the spawner tests see
        // happen between 0.4 and 0.6 s after the tap.
        game.Wait(0.7);
        auto& marker = game.board()._indicator->gameObject();
        bool framed = marker.activeSelf();
        // The marker and the bar are each compared with the table, so a step fails when one of
        // them keeps a selection that the other has dropped.
        EXPECT_EQ(framed, step.shown != nullptr);
        EXPECT_EQ(TextOf("Text_Name").empty(), step.shown == nullptr);
        if (!step.shown || !bar._block) continue;
        // Index.x is the column and Index.y the row. Asking the board for that cell's content
        // proves that the bar points at the right block and not just at a matching name.
        EXPECT_EQ(
            game.Cell(static_cast<int>(bar._block->Index.x), static_cast<int>(bar._block->Index.y)),
            step.shown);
        engine::Vec3 at = bar._block->gameObject().WorldPosition();
        // Compared exactly, as the marker must stand on the block's own position once the wait is
        // over. Depth is left out.
        EXPECT_EQ(marker.WorldPosition().x, at.x);
        EXPECT_EQ(marker.WorldPosition().y, at.y);
    }
    EXPECT_EQ(game.Cell(0, 3), "AlarmClock:1");  // never spent by the tap that selected it
}

TEST_F(StatusBar, RefreshesOnCountdownEndsAndFallsBackForEmptyOrFullyFoggedCells) {
    game.Tap(2, 0);
    // Changed while the Flower is already selected, so the new price can reach the button only
    // through the event sent next.
    DataOf("Flower", 1).salePrice = 7;
    ZRKit::EventManager::Notify(ZRKit::GameEvent::GameplayItemStatusBarUpdate);
    EXPECT_EQ(TextOf("BtnBuy/Face/Text_Currency"), "7");
    // An empty cell and a fully fogged one: neither has an item to show, so the bar falls back to
    // its hint.
    for (GameBoardBlock* b : {game.At(1, 0), game.At(0, 5)}) {
        bar.UpdateUI(b);
        EXPECT_EQ(TextOf("Text_Desc"), Term(GameItemStatusBar::DefaultDesc));
        EXPECT_FALSE(Shown("BtnBuy"));
    }
    EXPECT_EQ(bar._block.Get(), game.At(2, 0));  // kept for the next refresh
}

}  // namespace

// The speed-up ad as the player sees it: the test ad covers the screen with its countdown, the
// reward comes only when it is watched and closed, and the offer lands in analytics.log.
TEST_F(StatusBar, TheSpeedUpAdPlaysFullScreenPaysOnCloseAndIsWrittenToTheAnalyticsLog) {
    using Game::Logics::SDK::TestAdOverlay;
    CoolTheSeedBag();
    ASSERT_TRUE(game.Item(0, 0)->IsCd());
    SetNetwork(true);
    ASSERT_TRUE(game.driver().TapObject(std::string(Card) + "BtnAd/Face"));
    game.Settle();
    ASSERT_TRUE(game.driver().FindObject(TestAdOverlay::ObjectName));
    // The two waits fit the ad's countdown: after 1.5 s it reads 4, and 4 s later, 5.5 s in all,
    // the reward is announced. A different ad length needs both changed.
    game.Wait(1.5);
    EXPECT_TRUE(game.driver().ShowsText("4 秒后获得奖励"));
    EXPECT_TRUE(game.driver().ShowsText("喵喵鲜鱼罐头"));
    const auto screens = std::filesystem::path(MR_BINARY_DIR) / "screens";
    game.driver().Screenshot(screens / "test_ad_countdown.png");
    EXPECT_FALSE(game.driver().TapObject(std::string(Card) + "BtnAd/Face"));  // covered
    game.Wait(4);
    game.Settle();
    EXPECT_TRUE(game.driver().ShowsText("奖励已获得"));
    game.driver().Screenshot(screens / "test_ad_rewarded.png");
    EXPECT_TRUE(game.Item(0, 0)->IsCd());  // paid on close
    ASSERT_TRUE(game.driver().TapObject(std::string(TestAdOverlay::ObjectName) + "/Close"));
    game.Settle();
    EXPECT_FALSE(game.driver().FindObject(TestAdOverlay::ObjectName));
    EXPECT_FALSE(game.Item(0, 0)->IsCd());

    // Read while the game is still running, so the entries must have reached the disk by the time
    // the ad is closed.
    std::ifstream file(saves.path() / "analytics.log");
    std::string log((std::istreambuf_iterator<char>(file)), {});
    // One ad writes two entries, one for each sink, and only the second carries the type. They are
    // found as plain text, so the order of the keys and the lack of spaces matter.
    EXPECT_NE(log.find(R"("attributes":{},"event":"Event_InBoard_Ad","sink":"engine")"),
              std::string::npos)
        << log;
    EXPECT_NE(
        log.find(R"("attributes":{"type":"SpeedUp"},"event":"Event_InBoard_Ad","sink":"umeng")"),
        std::string::npos)
        << log;
}

TEST_F(StatusBar, ASkippedAdKeepsTheCooldownAndTheNextTapPlaysANewAd) {
    CoolTheSeedBag();
    SetNetwork(true);
    ASSERT_TRUE(game.driver().TapObject(std::string(Card) + "BtnAd/Face"));
    game.Settle();
    // Short enough that the countdown is still running, so the ad is left before the reward is
    // earned.
    game.Wait(1);
    ASSERT_TRUE(game.driver().TapObject(std::string(Game::Logics::SDK::TestAdOverlay::ObjectName) +
                                        "/Skip"));
    game.Settle();
    EXPECT_TRUE(game.Item(0, 0)->IsCd());
    // Tapped without selecting the bag again: after a skip the offer must still be there, and the
    // skipped ad must not keep a new one from playing and paying.
    ASSERT_TRUE(game.driver().TapObject(std::string(Card) + "BtnAd/Face"));
    ASSERT_TRUE(game.WatchAd());
    EXPECT_FALSE(game.Item(0, 0)->IsCd());
}
