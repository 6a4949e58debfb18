// Spawners, currency and speed-up items, played on the real main scene: a first tap selects,
// a second one uses. Taps run out into a cooldown that ends by itself, by diamonds or by an ad,
// taps come back over time, chests open over time, currency items pay at their counter, and
// countdowns survive the background and a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "board/BoardGame.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "database/guide/GuideDbo.h"
#include "engine/Json.h"
#include "engine/i18n/Localization.h"
#include "engine/net/Reachability.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/GameSpawnCdFx.h"
#include "gameplay/board/ItemFactory.h"
#include "global/CommonTip.h"
#include "global/Context.h"
#include "guide/GuideManager.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"
#include "kit/util/Utils.h"
#include "support/TempFolder.h"
#include "support/TunedAssets.h"

using namespace boardtest;
using Game::Logics::Database::DB;
using Game::Logics::Gameplay::GameBlockItem;
using Game::Logics::Gameplay::GameContext;
using Game::Logics::Gameplay::GameUpgradeableData;
using Game::Logics::Gameplay::ItemFactory;
using Game::Logics::Gameplay::SpawnBehavior;
using Game::Logics::Guide::GuideManager;

namespace {

// The start board: a SeedBag spawner at (0, 0) (6 taps, 150 s cooldown, 1 energy a tap), an
// EnergyBox chest at (0, 2) (opens in 30 s, 3 fixed taps, then gone), a Gold:1 at (1, 3).
constexpr int SeedCol = 0, SeedRow = 0;

struct Spawner : ::testing::Test {
    // The seed bag's numbers these rules are shown with: 6 taps, then 150 s of cooling.
    testsupport::TunedAssets content{{"items/chains/SeedBag.json", [](engine::Json& chain) {
                                          testsupport::SetSpawnerLevels(
                                              chain, {6, 8, 10, 12, 14, 16},
                                              {150, 130, 110, 90, 70, 50}, 30);
                                      }}};
    testsupport::TempFolder saves;
    std::unique_ptr<BoardGame> game = std::make_unique<BoardGame>(saves.path());

    void TearDown() override { GuideManager::SetStrongMachineRunning(false); }

    GameBlockUpgradeableItem& Seed() { return *game->Item(SeedCol, SeedRow); }
    // The level data of the item at (col, row), for a test to tune (the catalogue is reloaded
    // with every boot).
    GameUpgradeableData& Data(int col, int row) {
        return const_cast<GameUpgradeableData&>(*game->Item(col, row)->GetCurrentData());
    }
    // Selects the cell, then taps it `times` more, letting each product land.
    void Use(int col, int row, int times) {
        game->Tap(col, row);
        game->Wait(0.2);  // a pause between selecting and using, as a player makes
        for (int i = 0; i < times; ++i) {
            game->Tap(col, row);
            game->Wait(0.7);
        }
    }
    int Items() {
        int n = 0;
        for (auto& ref : game->board().blocks())
            if (!ref->IsEmpty() && !ref->IsLock()) ++n;
        return n;
    }
    std::string RingText(GameBlockUpgradeableItem& item) {
        return item._spawnCdFx ? item._spawnCdFx->_text->text : std::string();
    }
    void Restart(double secondsLater, BoardGame::View view = BoardGame::View::Board) {
        game->Wait(1.5);  // the board record is written, then the file
        double at = engine::Engine::Current().clock().Now() + secondsLater;
        game.reset();
        engine::testkit::DriverOptions options;
        options.clockStart = at;
        game = std::make_unique<BoardGame>(saves.path(), options, view);
    }
};

TEST_F(Spawner, SpawnsUntilItCoolsDownThenDiamondsAndAnAdSpeedItUp) {
    int items = Items(), energy = DB::player().energy;
    Use(SeedCol, SeedRow, 6);
    EXPECT_EQ(Items(), items + 6);
    EXPECT_EQ(DB::player().energy, energy - 6);
    ASSERT_TRUE(Seed().IsCd());
    EXPECT_EQ(RingText(Seed()), "02:30");
    EXPECT_FALSE(Seed()._tapHintFx->activeSelf());
    game->Tap(SeedCol, SeedRow);  // cooling: nothing, and no energy spent
    game->Wait(0.7);
    EXPECT_EQ(Items(), items + 6);
    EXPECT_EQ(DB::player().energy, energy - 6);

    // The status bar offers the speed-up for 5 diamonds: every tap back (minBasicCount 6).
    game->driver().engine().Service<engine::Reachability>().Force(true);
    game->Wait(1.1);  // the main scene checks the network once a second
    DB::player().diamond = 20;
    const std::string speedUp = "UI Root/Board/ItemStatusBar/Card/BtnSpeed/Face";
    ASSERT_TRUE(game->driver().TapObject(speedUp));
    game->Wait(0.1);
    EXPECT_EQ(DB::player().diamond, 15);
    EXPECT_FALSE(game->driver().FindObject(speedUp)->activeInHierarchy());
    EXPECT_FALSE(Seed().IsCd());
    EXPECT_EQ(Seed().SpawnCountLeft(), 6);
    EXPECT_TRUE(Seed()._tapHintFx->activeSelf());
    // Clear some room, use it up again, then watch an ad: half the taps.
    for (int col = 1; col < 7; ++col)
        game->At(col, 1)->RemoveItem(true);
    Use(SeedCol, SeedRow, 6);
    ASSERT_TRUE(Seed().IsCd());
    Seed().SpeedUp(true);
    EXPECT_EQ(Seed().SpawnCountLeft(), 3);
    EXPECT_EQ(Seed()._startSpawnCountTime, 0);  // a speed-up starts no recovery
}

TEST_F(Spawner, ATapOnACoolingSpawnerShakesItAndSaysTheTimeLeft) {
    Use(SeedCol, SeedRow, 6);
    ASSERT_TRUE(Seed().IsCd());
    engine::GameObject& look = Seed()._look->gameObject();
    const float x = look.transform.localPosition.x;
    game->Tap(SeedCol, SeedRow);
    const std::string left = RingText(Seed());
    game->Wait(0.1);
    EXPECT_NE(look.transform.localPosition.x, x) << "it shakes";
    auto* tip = Game::Logics::Global::Context::tip().Get();
    ASSERT_TRUE(tip && tip->visible());
    EXPECT_EQ(tip->_textMsg->text,
              engine::Localization::Get().Format("board.spawner.cooling", {{"time", left}}));
    game->Wait(0.5);
    EXPECT_EQ(look.transform.localPosition.x, x) << "and comes to rest where it was";
}

TEST_F(Spawner, EveryTapCountsHoweverFastTheyCome) {
    // A player taps a spawner in quick bursts: the first tap selects, and each of the next six,
    // 0.05 s apart, makes an item at once (the selecting tap moved nothing, so nothing holds
    // the block back).
    int items = Items(), energy = DB::player().energy;
    for (int i = 0; i < 7; ++i) {
        game->Tap(SeedCol, SeedRow);
        game->Wait(0.05);
    }
    game->Wait(1);
    EXPECT_EQ(Items(), items + 6);
    EXPECT_EQ(DB::player().energy, energy - 6);
    EXPECT_TRUE(Seed().IsCd());
}

TEST_F(Spawner, ASpeedUpGivesMinBasicCountTapsAndAnAdHalfOfThemRoundedUp) {
    struct Case {
        int spawnCount, minBasicCount;
        bool ad;
        int tapsLeft;
    };
    for (Case c : {Case{8, 5, false, 5}, Case{8, 5, true, 3}, Case{6, 6, true, 3},
                   Case{3, 1, true, 1}, Case{3, 1, false, 1}}) {
        SCOPED_TRACE(std::to_string(c.spawnCount) + "/" + std::to_string(c.minBasicCount) +
                     (c.ad ? " ad" : " paid"));
        GameUpgradeableData& d = Data(SeedCol, SeedRow);
        d.spawnCount = c.spawnCount, d.minBasicCount = c.minBasicCount;
        Seed()._curSpawnCount = c.spawnCount;
        Seed().CheckSpawnCd();
        ASSERT_TRUE(Seed().IsCd());
        Seed().SpeedUp(c.ad);
        EXPECT_FALSE(Seed().IsCd());
        EXPECT_EQ(Seed().SpawnCountLeft(), c.tapsLeft);
    }
}

TEST_F(Spawner, ThreeTapsCoolDownThenTapsComeBackOneByOne) {
    GameUpgradeableData& d = Data(SeedCol, SeedRow);
    d.spawnCount = 3, d.minBasicCount = 1, d.spawnCd = 10, d.spawnCountRestoreTime = 30;
    Use(SeedCol, SeedRow, 3);
    ASSERT_TRUE(Seed().IsCd());
    EXPECT_EQ(Seed().SpawnCountLeft(), 0);
    game->Wait(9);
    EXPECT_TRUE(Seed().IsCd());
    game->Wait(1.1);
    EXPECT_FALSE(Seed().IsCd());
    EXPECT_EQ(Seed().SpawnCountLeft(), 1);
    // Then one tap every 30 s (at the whole-second resolution of the clock and the tick).
    auto now = [] { return engine::Engine::Current().clock().Now(); };
    double last = now();
    for (int left : {2, 3}) {
        ASSERT_TRUE(game->driver().StepUntil([&] { return Seed().SpawnCountLeft() == left; }, 40));
        EXPECT_NEAR(now() - last, 30, 2);
        last = now();
    }
    game->Wait(60);
    EXPECT_EQ(Seed().SpawnCountLeft(), 3);
    EXPECT_EQ(Seed()._startSpawnCountTime, 0);
}

TEST_F(Spawner, AChestOpensOverTimeAndADestroySpawnerGoesWithItsLastTap) {
    auto& box = *game->Item(0, 2);
    EXPECT_FALSE(box.IsOpen());
    Use(0, 2, 1);  // closed: a tap spawns nothing
    EXPECT_EQ(game->Cell(1, 0), "-");
    box.Open();
    EXPECT_TRUE(game->board().HasOpeningItem());
    EXPECT_EQ(RingText(box), "00:30");
    EXPECT_FALSE(box.CanUpgradeable());
    game->Wait(30.1);
    EXPECT_TRUE(box.IsReady());
    EXPECT_FALSE(box.IsCd());
    EXPECT_FALSE(game->board().HasOpeningItem());

    Use(0, 2, 2);
    EXPECT_EQ(game->Cell(1, 0), "Energy:1");
    EXPECT_EQ(game->Cell(4, 0), "Energy:1");
    game->Tap(0, 2);  // the third tap: the box goes, its product still arrives
    game->Wait(0.7);
    EXPECT_EQ(game->Cell(0, 2), "-");
    EXPECT_EQ(game->Cell(0, 1), "Energy:1");
    EXPECT_TRUE(game->At(0, 2)->IsEmpty());
}

TEST_F(Spawner, EndingAChestsOpeningEarlyKeepsItsContents) {
    struct Way {
        const char* what;
        std::function<void(Spawner&, int col, int row)> end;
    };
    const Way ways[] = {
        {"diamonds on the status bar",
         [](Spawner& t, int col, int row) {
             t.game->driver().engine().Service<engine::Reachability>().Force(true);
             t.game->Wait(1.1);  // the main scene checks the network once a second
             DB::player().diamond = 50;
             t.Use(col, row, 0);
             ASSERT_TRUE(
                 t.game->driver().TapObject("UI Root/Board/ItemStatusBar/Card/BtnSpeed/Face"));
         }},
        {"an ad", [](Spawner& t, int col, int row) { t.game->Item(col, row)->SpeedUp(true); }},
        {"an alarm clock",
         [](Spawner& t, int, int) {
             auto& tmpl = *GameContext::Instance()->catalogue->FindTemplate("AlarmClock");
             auto& clock = ItemFactory::CloneItem(tmpl, 1, t.game->At(1, 0)->gameObject());
             t.game->At(1, 0)->_item = static_cast<GameBlockItem*>(&clock);
             t.Use(1, 0, 1);
         }},
    };
    struct Chest {
        const char* name;
        int col, row;
    };
    for (const Way& way : ways)
        for (Chest chest : {Chest{"EnergyBox", 0, 2}, Chest{"Drawer", 6, 2}}) {
            SCOPED_TRACE(std::string(chest.name) + " by " + way.what);
            game.reset();
            std::filesystem::remove(saves / "save.json");  // each case starts a new game
            std::filesystem::remove(saves / "save.json.bak");
            game = std::make_unique<BoardGame>(saves.path());
            GameBlockUpgradeableItem& box = *game->Item(chest.col, chest.row);
            box.Open();
            game->Wait(5);
            way.end(*this, chest.col, chest.row);
            EXPECT_TRUE(box.IsReady());
            EXPECT_FALSE(box.IsCd());
            EXPECT_EQ(box.SpawnCountLeft(), box.GetCurrentData()->spawnCount);
        }
}

TEST_F(Spawner, AMergeOntoACoolingSpawnerDropsTheOldCooldownsStamp) {
    Use(SeedCol, SeedRow, 6);
    ASSERT_TRUE(Seed().IsCd());
    game->Wait(100);
    // A second SeedBag:1 merged onto the cooling one: SeedBag:2 with 2 of its 8 taps left.
    for (auto [col, row] : {std::pair{1, 0}, std::pair{4, 0}})
        game->At(col, row)->RemoveItem(true);
    auto& tmpl = *GameContext::Instance()->catalogue->FindTemplate("SeedBag");
    game->At(1, 0)->_item =
        static_cast<GameBlockItem*>(&ItemFactory::CloneItem(tmpl, 1, game->At(1, 0)->gameObject()));
    game->Drag(1, 0, SeedCol, SeedRow);
    game->Wait(0.5);
    ASSERT_EQ(game->Cell(SeedCol, SeedRow), "SeedBag:2");
    EXPECT_FALSE(Seed().IsCd());
    EXPECT_EQ(Seed()._startSpawnTime, 0);
    Use(SeedCol, SeedRow, 2);  // the last two taps: a full 130 s cooldown of its own
    ASSERT_TRUE(Seed().IsCd());
    EXPECT_NEAR(Seed()._spawnCdFx->remaining(), 130, 1.5);
    Restart(10);
    ASSERT_TRUE(Seed().IsCd());
    // Counted from the new cooldown's stamp (about 14 s long), not from the old one's.
    double elapsed = engine::Engine::Current().clock().Now() - Seed()._startSpawnTime;
    EXPECT_NEAR(Seed()._spawnCdFx->remaining(), 130 - elapsed, 1.01);
    EXPECT_GT(Seed()._spawnCdFx->remaining(), 110);
}

TEST_F(Spawner, ACooldownCountsTheTimeAwayInMemoryAndAcrossARestart) {
    Data(SeedCol, SeedRow).spawnCd = 600;
    Use(SeedCol, SeedRow, 6);
    game->Wait(500 - 0.7);  // 100 s left
    EXPECT_EQ(RingText(Seed()), "01:40");
    game->driver().Background(200);
    EXPECT_FALSE(Seed().IsCd());
    EXPECT_EQ(Seed().SpawnCountLeft(), 6);

    // Across a restart, with the chain's own 150 s cooldown: 100 s left, 40 s away, then 200.
    game->At(1, 0)->RemoveItem(true);  // room for six more products
    for (int col = 1; col < 7; ++col)
        game->At(col, 1)->RemoveItem(true);
    Use(SeedCol, SeedRow, 6);
    ASSERT_TRUE(Seed().IsCd());
    game->Wait(30);
    game->Item(0, 2)->Open();  // a chest with 10 of its 30 s left when the game closes
    game->Wait(20);
    ASSERT_TRUE(game->board().HasOpeningItem());
    Restart(40);
    EXPECT_TRUE(game->Item(0, 2)->IsReady());
    EXPECT_FALSE(game->Item(0, 2)->IsCd());
    ASSERT_TRUE(Seed().IsCd());
    // The saved start stamp counts: about 100 - 40 s left, less the restart's own frames.
    double elapsed = engine::Engine::Current().clock().Now() - Seed()._startSpawnTime;
    EXPECT_NEAR(Seed()._spawnCdFx->remaining(), 150 - elapsed, 1.01);
    EXPECT_GT(Seed()._spawnCdFx->remaining(), 50);
    EXPECT_LT(Seed()._spawnCdFx->remaining(), 60);
    Restart(200, BoardGame::View::Hall);  // straight after the load, before the next save
    EXPECT_FALSE(Seed().IsCd());
    EXPECT_EQ(Seed().SpawnCountLeft(), 6);
    EXPECT_NE(engine::Json::parse(game->StoredBoard())["blocks"][0]["itemDbo"]["startCdTime"],
              0);  // written before the reload ended it; the next save clears it
    game->Wait(6.5);
    EXPECT_EQ(engine::Json::parse(game->StoredBoard())["blocks"][0]["itemDbo"]["startCdTime"], 0);
}

TEST_F(Spawner, ScriptedSpawnsOfTheTutorialNeverStartACooldown) {
    Data(SeedCol, SeedRow).spawnCount = 2;
    GuideManager::SetStrongMachineRunning(true);
    // A new player's three Flower:1 (the fixture's game skipped the tutorial, and its spawns).
    DB::guideDbo().guideSpawns = Game::Logics::Guide::GuideDbo::New().guideSpawns;
    std::vector<std::string> heard;
    int listener = 0;
    ZRKit::EventManager::AddListener(
        ZRKit::GameEvent::GuideEventChecker, &listener,
        [&](const std::any& name) { heard.push_back(std::any_cast<std::string>(name)); });
    Use(SeedCol, SeedRow, 1);
    ZRKit::EventManager::RemoveListener(ZRKit::GameEvent::GuideEventChecker, &listener);
    // The tutorial hears the tap, then the product's landing.
    EXPECT_EQ(heard, (std::vector<std::string>{"Finger_Reset", "Spawn_Start", "ItemFinger_End",
                                               "Spawn_Item", "Guide_PutItemFinished"}));
    for (int tap = 0; tap < 2; ++tap) {
        game->Tap(SeedCol, SeedRow);
        game->Wait(0.7);
    }
    EXPECT_FALSE(Seed().IsCd());
    EXPECT_EQ(game->Cell(1, 0), "Flower:1");
    EXPECT_EQ(game->Cell(4, 0), "Flower:1");
    EXPECT_EQ(game->Cell(0, 1), "Flower:1");
    EXPECT_TRUE(DB::guideDbo().guideSpawns.empty());
    EXPECT_EQ((*DB::Settings().Find("guideDbo"))["guideSpawns"].size(), 0u);  // saved at once
    game->Tap(SeedCol, SeedRow);  // none left: an ordinary tap, and the taps are used up
    EXPECT_TRUE(Seed().IsCd());
}

TEST_F(Spawner, CurrencyItemsFlyToTheirCounterAndPayThere) {
    using Player = Game::Logics::Database::PlayerDbo;
    struct Case {
        const char* chain;
        int GameUpgradeableData::*amount;
        int Player::*wallet;
        int col, row;  // an empty cell
    };
    for (Case c : {Case{"Energy", &GameUpgradeableData::energy, &Player::energy, 1, 0},
                   Case{"Gold", &GameUpgradeableData::gold, &Player::gold, 4, 0},
                   Case{"Diamond", &GameUpgradeableData::diamond, &Player::diamond, 0, 1}}) {
        SCOPED_TRACE(c.chain);
        auto& tmpl = *GameContext::Instance()->catalogue->FindTemplate(c.chain);
        auto& item = ItemFactory::CloneItem(tmpl, 1, game->At(c.col, c.row)->gameObject());
        game->At(c.col, c.row)->_item = static_cast<GameBlockItem*>(&item);
        const_cast<GameUpgradeableData&>(*item.GetCurrentData()).*c.amount = 50;
        DB::player().*c.wallet = 90;  // energy: 90 of 100
        engine::Ref<engine::GameObject> flown(item.gameObject());
        Use(c.col, c.row, 0);
        game->Tap(c.col, c.row);
        EXPECT_EQ(game->Cell(c.col, c.row), "-");  // the cell is free at once
        game->Wait(0.4);
        EXPECT_EQ(DB::player().*c.wallet, 90);
        game->Wait(0.2);
        EXPECT_EQ(DB::player().*c.wallet, 140);  // energy goes past its cap
        EXPECT_FALSE(flown);                     // and is gone
    }
    engine::Json stored = *DB::Settings().Find("KeyPlayerDBO");
    EXPECT_EQ(stored["energy"], 140);
    EXPECT_EQ(stored["diamond"], 140);
}

TEST_F(Spawner, ClosingTheGameWhileACurrencyItemFliesPaysItOut) {
    auto& tmpl = *GameContext::Instance()->catalogue->FindTemplate("Gold");
    auto& item = ItemFactory::CloneItem(tmpl, 1, game->At(1, 0)->gameObject());
    game->At(1, 0)->_item = static_cast<GameBlockItem*>(&item);
    int gold = DB::player().gold, pay = item.GetCurrentData()->gold;
    Use(1, 0, 0);
    game->Tap(1, 0);
    game->Wait(0.2);  // on its way
    ASSERT_EQ(DB::player().gold, gold);
    game->driver().engine().Quit();
    DB::SaveAll();  // what the app does when it ends
    EXPECT_EQ(DB::player().gold, gold + pay);
    game->Wait(2.0);  // a quit engine runs no more frames: nothing is paid twice
    EXPECT_EQ(DB::player().gold, gold + pay);
    game.reset();
    game = std::make_unique<BoardGame>(saves.path());
    EXPECT_EQ(DB::player().gold, gold + pay);
    EXPECT_EQ(game->Cell(1, 0), "-");
}

TEST_F(Spawner, TapsThatMakeNothing) {
    struct Case {
        const char* what;
        std::function<void(Spawner&)> set;
        int tapsLeft;  // after one tap
        bool toast;
    };
    Case cases[] = {
        {"no energy: told so, nothing changes", [](Spawner&) { DB::player().energy = 0; }, 6, true},
        {"spawning switched off by the tutorial",
         [](Spawner&) { GameContext::Instance()->canSpawn = false; }, 6, false},
        {"a product list that yields nothing: the tap counts, no energy is spent",
         [](Spawner& t) {
             for (auto& entry : t.Data(SeedCol, SeedRow).spawnData)
                 entry.weight = 0;
         },
         5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.reset();
        game = std::make_unique<BoardGame>(saves.path());
        c.set(*this);
        int items = Items(), energy = DB::player().energy;
        Use(SeedCol, SeedRow, 1);
        EXPECT_EQ(game->driver().ShowsText("体力不足"), c.toast);
        EXPECT_EQ(Items(), items);
        EXPECT_EQ(Seed().SpawnCountLeft(), c.tapsLeft);
        EXPECT_EQ(DB::player().energy, energy);
        GameContext::Instance()->canSpawn = true;
    }
}

TEST_F(Spawner, ASpeedUpItemEndsEveryRunningCountdownOnly) {
    Use(SeedCol, SeedRow, 6);
    ASSERT_TRUE(Seed().IsCd());
    auto& box = *game->Item(0, 2);  // a closed chest stays closed
    auto& tmpl = *GameContext::Instance()->catalogue->FindTemplate("AlarmClock");
    auto& clock = ItemFactory::CloneItem(tmpl, 1, game->At(5, 1)->gameObject());
    game->At(5, 1)->_item = static_cast<GameBlockItem*>(&clock);
    Use(5, 1, 1);
    EXPECT_FALSE(Seed().IsCd());
    EXPECT_EQ(Seed().SpawnCountLeft(), 6);
    EXPECT_FALSE(box.IsOpen());
    EXPECT_FALSE(box.IsReady());
    EXPECT_EQ(game->Cell(5, 1), "-");
}

TEST_F(Spawner, ASpawnerOnAFullBoardDoesNothing) {
    auto& tmpl = *GameContext::Instance()->catalogue->FindTemplate("Flower");
    for (auto& ref : game->board().blocks())
        if (ref->IsEmpty())
            ref->_item =
                static_cast<GameBlockItem*>(&ItemFactory::CloneItem(tmpl, 1, ref->gameObject()));
    int energy = DB::player().energy;
    Use(SeedCol, SeedRow, 1);
    EXPECT_EQ(Seed().SpawnCountLeft(), 6);
    EXPECT_EQ(DB::player().energy, energy);
}

TEST_F(Spawner, ScreenshotOfACoolingSpawnerAndAnOpeningChest) {
    Use(SeedCol, SeedRow, 6);
    game->Item(0, 2)->Open();
    game->Wait(12);
    // The time left leaves the level badge in sight.
    auto& ui = engine::Engine::Current().Service<engine::UiSystem>();
    for (GameBlockUpgradeableItem* item : {&Seed(), game->Item(0, 2)}) {
        ASSERT_TRUE(item->IsCd());
        engine::GameObject* label = item->_spawnCdFx->gameObject().Find("LabelBack");
        ASSERT_TRUE(label && item->_badge && item->_badge->activeInHierarchy());
        engine::RectF a = ui.CanvasRectOf(*label), b = ui.CanvasRectOf(*item->_badge);
        EXPECT_TRUE(a.right() <= b.x || b.right() <= a.x || a.bottom() <= b.y || b.bottom() <= a.y)
            << item->_template->name;
        // and the badge is drawn over the ring.
        EXPECT_GT(item->_badge->siblingIndex(), item->_spawnCdFx->gameObject().siblingIndex());
    }
    game->driver().Screenshot(std::filesystem::path(MR_BINARY_DIR) / "screens" /
                              "board_spawner_cooling.png");
    EXPECT_TRUE(game->driver().ShowsText("02:"));
    EXPECT_TRUE(game->driver().ShowsText("00:18"));
}

}  // namespace
