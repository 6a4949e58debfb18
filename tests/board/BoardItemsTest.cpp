// Items and merging: which pairs merge, the top of a chain with and without a conversion, the
// merge bonus at the configured level, and the merge hint's choice of pairs.
#include <gtest/gtest.h>

#include <functional>

#include "board/BoardGame.h"
#include "engine/anim/SkeletonAnimation.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/ItemFactory.h"
#include "support/TempFolder.h"

using namespace boardtest;
using Game::Logics::Gameplay::GameBlockItem;
using Game::Logics::Gameplay::GameContext;
using Game::Logics::Gameplay::ItemFactory;

namespace {

struct Items : ::testing::Test {
    testsupport::TempFolder saves;
    BoardGame game{saves.path()};
    GameBlockUpgradeableItem& At(int col, int row) { return *game.Item(col, row); }
    bool Hinting(int col, int row) {
        auto* s = At(col, row).gameObject().GetComponent<engine::SkeletonAnimation>();
        auto track = s->GetCurrent(0);
        return track && track->name == "ManualSpawn" && track->loop;
    }
};

TEST_F(Items, OnlyEqualItemsThatCanStillMergeArePairs) {
    struct Case {
        const char* what;
        std::function<void(GameBlockUpgradeableItem&, GameBlockUpgradeableItem&)> change;
        bool pair;
    };
    Case cases[] = {
        {"same chain and level", [](auto&, auto&) {}, true},
        {"different levels", [](auto&, auto& b) { b.SetLevel(2); }, false},
        {"the chain's top level",
         [](auto& a, auto& b) {
             a.SetLevel(10);
             b.SetLevel(10);
         },
         false},
        {"one being opened",
         [](auto& a, auto&) {
             a._isOpen = true;
             a._isReady = false;
         },
         false},
        {"a temporary duplicate", [](auto&, auto& b) { b._isTemp = true; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto &a = At(2, 0), &b = At(3, 0);  // two Flower:1
        a.SetLevel(1), b.SetLevel(1);
        a._isOpen = b._isOpen = a._isReady = b._isReady = true;
        a._isTemp = b._isTemp = false;
        c.change(a, b);
        EXPECT_EQ(GameBlockItem::IsPair(&a, &b), c.pair);
    }
    EXPECT_FALSE(GameBlockItem::IsPair(&At(0, 0), &At(4, 1)));  // SeedBag:1 and Cleaning:1
}

TEST_F(Items, AMergeToTheTopLevelConvertsWhenTheChainSaysSo) {
    At(3, 3).SetLevel(5);  // SeedBagEmpty, whose level 6 becomes a SeedBag
    At(2, 4).SetLevel(5);  // the same, under half fog
    game.Drag(3, 3, 2, 4);
    EXPECT_EQ(game.Cell(2, 4), "SeedBag:1");
    EXPECT_EQ(game.Cell(3, 3), "-");

    At(2, 0).SetLevel(9);  // Flower tops out at 10 and converts to nothing
    At(3, 0).SetLevel(9);
    game.Drag(2, 0, 3, 0);
    EXPECT_EQ(game.Cell(3, 0), "Flower:10");
    EXPECT_FALSE(At(3, 0).Equals(&At(3, 0)));
}

TEST_F(Items, AMergeToTheRewardLevelSendsABonusToTheFirstEmptyCell) {
    ASSERT_EQ(GameContext::Instance()->generalConfig->mergeRewardCondition, 5);
    At(2, 0).SetLevel(3);
    At(3, 0).SetLevel(3);
    game.Drag(2, 0, 3, 0);  // to 4: no bonus
    game.Wait(1);
    EXPECT_EQ(game.Cell(3, 0), "Flower:4");
    EXPECT_EQ(game.Cell(1, 0), "-");

    auto& flower = *GameContext::Instance()->catalogue->FindTemplate("Flower");
    auto& other = ItemFactory::CloneItem(flower, 4, game.At(2, 0)->gameObject());
    game.At(2, 0)->_item = static_cast<GameBlockItem*>(&other);
    game.Drag(2, 0, 3, 0);  // to 5: an Exp:1 jumps into the first empty block
    EXPECT_EQ(game.Cell(3, 0), "Flower:5");
    game.Wait(0.2);  // the emptied cell flies back, then the bonus flies
    EXPECT_FALSE(game.At(1, 0)->CanDrag);
    game.Wait(0.7);
    EXPECT_EQ(game.Cell(1, 0), "Exp:1");
    EXPECT_TRUE(game.At(1, 0)->CanDrag);
    EXPECT_EQ(game.Item(1, 0)->gameObject().parent(), &game.At(1, 0)->gameObject());
}

TEST_F(Items, TheMergeHintSkipsFullFogButPairsHalfFog) {
    // Nothing may merge except the items each case enables.
    for (auto& ref : game.board().blocks())
        if (auto* item = ref->leveledItem()) item->_canUpgradeable = false;
    At(2, 0)._canUpgradeable = true;  // Flower:1, clear
    At(1, 5)._canUpgradeable = true;  // Flower:1, full fog
    game.board().CheckMatchTip();
    EXPECT_FALSE(game.board().isShowMergeTip());

    At(0, 3).SetLevel(1);  // Flower, half fog
    At(0, 3)._canUpgradeable = true;
    // The board's own check, every 2 seconds, finds the pair.
    ASSERT_TRUE(game.driver().StepUntil([&] { return game.board().isShowMergeTip(); },
                                        GameBoard::MergeTipInterval + 0.1));
    game.driver().Step(1);
    EXPECT_TRUE(game.board().isShowMergeTip());
    EXPECT_TRUE(Hinting(2, 0));
    EXPECT_TRUE(Hinting(0, 3));
    game.Wait(1.05);  // the hint lasts a second
    EXPECT_FALSE(Hinting(2, 0));
}

}  // namespace
