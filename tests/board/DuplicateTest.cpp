// Temporary duplicates after a merge, played through the real main scene. The test lets level 2
// of the Flower chain grant duplicates; merging the two Flowers of the top row, (2, 0) onto
// (3, 0), then leaves a temporary Flower:2 in the first empty block, (1, 0).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/BoardGame.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "engine/Engine.h"
#include "engine/net/Reachability.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/GameItemClasses.h"
#include "gameplay/board/GameItemStatusBar.h"
#include "gameplay/board/GameSpawnCdFx.h"
#include "guide/GuideManager.h"
#include "kit/event/EventManager.h"
#include "support/TempFolder.h"

using namespace boardtest;
using Game::Logics::Database::DB;
using Game::Logics::Gameplay::GameContext;
using Game::Logics::Gameplay::GameItemStatusBar;
using Game::Logics::Gameplay::GameUpgradeableData;
using Game::Logics::Guide::GuideManager;

namespace {

// The prefix ends in a slash because TextOf, Shown and the taps append the rest of the path
// directly.
constexpr const char* Card = "UI Root/Board/ItemStatusBar/Card/";

// The game sits behind a pointer so that a test can destroy it and build another on the same
// folder, as a restart does. The folder is declared first, so it exists before the game loads and
// outlives it.
struct Duplicate : ::testing::Test {
    testsupport::TempFolder saves;
    std::unique_ptr<BoardGame> game = std::make_unique<BoardGame>(saves.path());

    // The tutorial flag is static and outlives the game, so it is cleared here too, in case an
    // exception such as the one from Flower ends a test while it is set.
    ~Duplicate() override { GuideManager::SetStrongMachineRunning(false); }

    // Returns a reference into the live catalogue, so writing to it changes the rules the running
    // game plays by. Levels count from 1: level 2 is dataList[1].
    GameUpgradeableData& Flower(int level) {
        for (auto& c : GameContext::Instance()->catalogue->chains())
            if (c->prefab && c->prefab->name == "Flower")
                return c->dataList[static_cast<std::size_t>(level - 1)];
        throw std::runtime_error("no Flower chain");
    }
    // Merges the top row's Flowers with the given chance of a duplicate at level 2.
    void Merge(float chance) {
        // Two Flower:1 merge into a Flower:2, so the settings belong to the resulting level, and
        // they must be in place before the drag triggers the merge.
        Flower(2).isOpenDuplicate = true;
        Flower(2).triggerDuplicateChance = chance;
        game->Drag(2, 0, 3, 0);
        game->Wait(1.0);  // the emptied cell flies back, the duplicate flies in
    }
    // A missing object or one without a Text gives "?", so a comparison fails with a readable
    // value instead of a null access.
    std::string TextOf(const std::string& path) {
        engine::GameObject* o = game->driver().FindObject(std::string(Card) + path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "?";
    }
    // A hidden parent makes the object count as hidden, and so does an object that is not found.
    bool Shown(const std::string& path) {
        engine::GameObject* o = game->driver().FindObject(std::string(Card) + path);
        return o && o->activeInHierarchy();
    }
};

TEST_F(Duplicate, AMergeGivesATemporaryCopyByTheLevelsChanceButNotDuringTheTutorial) {
    struct Case {
        const char* what;
        float chance;
        bool tutorial;
        bool expected;
    };
    // Chances of 1 and 0 keep luck out of the result. The third case differs from the first only
    // in the tutorial flag.
    for (Case c : {Case{"certain", 1, false, true}, Case{"never", 0, false, false},
                   Case{"certain, tutorial running", 1, true, false}}) {
        SCOPED_TRACE(c.what);
        // Each case starts a new game.
        game.reset();
        // Deleted only once the old game is gone, so that it cannot write them again. The backup
        // goes too, leaving no earlier board to load.
        std::filesystem::remove(saves / "save.json");
        std::filesystem::remove(saves / "save.json.bak");
        game = std::make_unique<BoardGame>(saves.path());
        GuideManager::SetStrongMachineRunning(c.tutorial);
        Merge(c.chance);
        GuideManager::SetStrongMachineRunning(false);
        EXPECT_EQ(game->Cell(1, 0), c.expected ? "Flower:2" : "-");
        EXPECT_EQ(game->Item(1, 0) && game->Item(1, 0)->IsTemp(), c.expected);
    }
}

TEST_F(Duplicate, ATemporaryCopyCannotMergeAndOffersUnlockForDiamondsOrAnAd) {
    Merge(1);
    GameBlockUpgradeableItem* copy = game->Item(1, 0);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(dynamic_cast<Game::Logics::Gameplay::GameOrangeFlower*>(copy), nullptr);
    EXPECT_TRUE(copy->IsTemp());
    EXPECT_FALSE(copy->IsReady());
    EXPECT_TRUE(copy->IsCd());  // the time limit runs
    EXPECT_TRUE(copy->_duplicateFx->activeSelf());
    // Checked in both orders, since the copy can be the dragged item or the target.
    EXPECT_FALSE(GameBlockUpgradeableItem::IsPair(copy, game->Item(3, 0)));
    EXPECT_FALSE(GameBlockUpgradeableItem::IsPair(game->Item(3, 0), copy));
    EXPECT_EQ(game->board().GetItemCount(copy), 1);  // only the merged Flower counts

    game->Tap(1, 0);
    EXPECT_EQ(TextOf("BtnBuy/Face/Text_Op"), "解锁");
    EXPECT_EQ(TextOf("BtnBuy/Face/Text_Currency"), std::to_string(Flower(2).unlockDuplicateCost));
    EXPECT_TRUE(Shown("BtnAd"));
    EXPECT_EQ(TextOf("BtnAd/Face/Label"), "解锁");
    // IsCd is true, yet no speed-up is offered: this countdown is a deadline, not a wait for the
    // item to become ready.
    EXPECT_FALSE(Shown("BtnSpeed"));
    game->driver().Screenshot(std::filesystem::path(MR_BINARY_DIR) / "screens" /
                              "duplicate_status_bar.png");

    // Paid with diamonds: it becomes an ordinary Flower:2 that merges.
    game->driver().engine().Service<engine::Reachability>().Force(true);
    game->Wait(1.1);
    // Read after the wait and right before the tap, so the difference is the purchase alone.
    int diamonds = DB::player().diamond;
    ASSERT_TRUE(game->driver().TapObject(std::string(Card) + "BtnBuy/Face"));
    EXPECT_EQ(DB::player().diamond, diamonds - Flower(2).unlockDuplicateCost);
    // The same pointer is still used after the payment: unlocking changes the item in place and
    // does not replace it.
    EXPECT_FALSE(copy->IsTemp());
    EXPECT_TRUE(copy->IsReady());
    EXPECT_FALSE(copy->IsCd());
    game->Wait(0.1);
    EXPECT_FALSE(copy->_duplicateFx);
    EXPECT_TRUE(GameBlockUpgradeableItem::IsPair(copy, game->Item(3, 0)));
    EXPECT_EQ(game->board().GetItemCount(copy), 2);
}

TEST_F(Duplicate, AWaitingCopyIsNotAnItemBeingOpened) {
    Merge(1);
    ASSERT_TRUE(game->Item(1, 0)->IsTemp());
    // The copy's countdown is running, but it must not count as an opening in progress, which
    // would block the chest below.
    EXPECT_FALSE(game->board().HasOpeningItem());
    game->Tap(0, 2);  // a closed chest can still be opened
    EXPECT_TRUE(Shown("BtnOpen"));
    EXPECT_FALSE(Shown("OpenTip"));
}

TEST_F(Duplicate, AWatchedAdKeepsTheCopyEvenWhenTheNetworkDropsDuringTheAd) {
    Merge(1);
    game->Tap(1, 0);
    game->driver().engine().Service<engine::Reachability>().Force(true);
    game->Wait(1.1);
    ASSERT_TRUE(game->driver().TapObject(std::string(Card) + "BtnAd/Face"));
    // The connection drops after the ad has started and before WatchAd finishes it, so the reward
    // must not depend on being online at the end.
    game->driver().engine().Service<engine::Reachability>().Force(false);
    ASSERT_TRUE(game->WatchAd());
    EXPECT_FALSE(game->Item(1, 0)->IsTemp());
    EXPECT_TRUE(game->driver().Logged("发送埋点事件[Event_InBoard_Ad]"));
}

TEST_F(Duplicate, LeftAloneItTurnsIntoLevelThreeGoldInItsCell) {
    Merge(1);
    float limit = static_cast<float>(Flower(2).unlockDuplicateTimeout);
    // Merge has already waited 1 s. With a limit of 60, this wait ends about 59 s after the merge,
    // just inside the limit, and the next 3 s carry it past.
    game->Wait(limit - 2);
    EXPECT_EQ(game->Cell(1, 0), "Flower:2");
    game->Wait(3);
    EXPECT_EQ(game->Cell(1, 0), "Gold:3");
    EXPECT_FALSE(game->Item(1, 0)->IsTemp());
}

TEST_F(Duplicate, TimeInTheBackgroundCountsTowardsTheLimit) {
    Merge(1);
    // The whole limit in the background plus the second spent in Merge exceeds the limit, for
    // example 60 + 1 = 61.
    game->driver().Background(Flower(2).unlockDuplicateTimeout);
    game->Wait(1.0);  // the gold pops in
    EXPECT_EQ(game->Cell(1, 0), "Gold:3");
}

TEST_F(Duplicate, TheTimeLimitCountsWhileTheGameIsClosed) {
    Merge(1);
    game->Wait(1.5);  // the board record is written, then the file
    engine::Json stored = engine::Json::parse(game->StoredBoard());
    // Blocks are stored row by row, seven to a row, so cell (1, 0) is entry 0 * 7 + 1 = 1.
    EXPECT_TRUE(stored["blocks"][1]["itemDbo"]["isTemp"].get<bool>());
    int limit = Flower(2).unlockDuplicateTimeout;  // the content's own, 60 s

    // Back 20 s later: still temporary, with the time away counted.
    double at = engine::Engine::Current().clock().Now() + 20;
    game.reset();
    engine::testkit::DriverOptions later;
    later.clockStart = at;
    game = std::make_unique<BoardGame>(saves.path(), later);
    ASSERT_EQ(game->Cell(1, 0), "Flower:2");
    ASSERT_TRUE(game->Item(1, 0)->IsTemp());
    EXPECT_TRUE(game->Item(1, 0)->_duplicateFx->activeSelf());
    // With a limit of 60 the bound is 40. The 2.5 s waited before closing must come off as well,
    // which makes the comparison strict.
    EXPECT_LT(game->Item(1, 0)->_spawnCdFx->remaining(), static_cast<float>(limit) - 20);

    // Back after the limit: gold in the same cell at once.
    game->Wait(1.5);
    // A full limit is added although part of it is already used up, so the deadline surely passes
    // while the game is closed.
    at = engine::Engine::Current().clock().Now() + limit;
    game.reset();
    engine::testkit::DriverOptions muchLater;
    muchLater.clockStart = at;
    game = std::make_unique<BoardGame>(saves.path(), muchLater);
    game->Wait(1.0);
    EXPECT_EQ(game->Cell(1, 0), "Gold:3");
    // Gives the converted item time to reach the stored board, which is read again below.
    game->Wait(1.5);
    stored = engine::Json::parse(game->StoredBoard());
    EXPECT_FALSE(stored["blocks"][1]["itemDbo"]["isTemp"].get<bool>());
    EXPECT_EQ(stored["blocks"][1]["itemDbo"]["level"], 3);
}

}  // namespace
