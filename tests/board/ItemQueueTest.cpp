// The item queue button on the board screen: rewarded items wait in the queue's record and
// reach the board one by one, in order, as the player taps the button; a full board keeps the
// item on the button; the button hides while nothing waits and is rebuilt from the record
// after a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "board/BoardGame.h"
#include "config/GameReward.h"
#include "database/DB.h"
#include "database/GameBagDbo.h"
#include "database/bag/GameItemQueueDbo.h"
#include "engine/Engine.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/bag/GameItemQueue.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/ItemFactory.h"
#include "support/TempFolder.h"

using namespace boardtest;
using Game::Logics::Database::DB;
using Game::Logics::Gameplay::GameBlockItem;
using Game::Logics::Gameplay::GameContext;
using Game::Logics::Gameplay::GameItemQueue;
using Game::Logics::Gameplay::GameReward;
using Game::Logics::Gameplay::ItemFactory;
using Game::Logics::Gameplay::RewardType;

namespace {

struct Queue : ::testing::Test {
    testsupport::TempFolder saves;
    std::unique_ptr<BoardGame> game = std::make_unique<BoardGame>(saves.path());

    GameItemQueue& Button() { return *engine::FindObjectOfType<GameItemQueue>(true); }
    bool Shown() { return Button().gameObject().activeInHierarchy(); }
    // "Flower:2" for the item on the button, "" for none.
    std::string OnButton() {
        auto* item = Button()._item.Get();
        return item ? item->_template->name + ":" + std::to_string(item->Level()) : "";
    }
    // A quest or shop reward of one item, through the reward dispatcher.
    void Reward(const char* name, int level) {
        GameReward reward;
        reward.rewardType = RewardType::Item;
        reward.item = GameContext::Instance()->catalogue->FindTemplate(name);
        reward.itemLevel = level;
        DB::bagDbo().AddProp(reward);
    }
    // The player taps the bubble where it stands on screen.
    void TapButton() {
        engine::GameObject* bubble = Button().gameObject().Find("Bubble");
        engine::Vec2 p =
            engine::Engine::Current().Service<engine::UiSystem>().CanvasRectOf(*bubble).center();
        game->driver().Tap(p.x, p.y);
        game->Wait(0.7);
    }
    std::size_t Waiting() { return DB::itemQueueDbo().itemConfigs.size(); }
};

TEST_F(Queue, RewardsReachTheBoardInOrderOnePerTap) {
    EXPECT_FALSE(Shown());  // nothing waits on a new game
    Reward("Flower", 2);
    EXPECT_TRUE(Shown());
    Reward("Cleaning", 1);
    Reward("Gold", 3);
    EXPECT_EQ(OnButton(), "Flower:2");
    EXPECT_EQ(Button()._count->text, "3");
    game->driver().Screenshot(std::filesystem::path(MR_BINARY_DIR) / "screens" /
                              "board_item_queue.png");

    TapButton();
    EXPECT_EQ(game->Cell(1, 0), "Flower:2");  // the first empty cell
    EXPECT_EQ(OnButton(), "Cleaning:1");
    EXPECT_EQ(Waiting(), 2u);
    TapButton();
    EXPECT_EQ(game->Cell(4, 0), "Cleaning:1");
    EXPECT_EQ(OnButton(), "Gold:3");
    TapButton();
    EXPECT_EQ(game->Cell(0, 1), "Gold:3");
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Waiting(), 0u);
    EXPECT_EQ((*DB::Settings().Find("itemQueueDbo"))["itemConfigs"].size(), 0u);
}

TEST_F(Queue, AFullBoardKeepsTheItemOnTheButtonAndInTheRecord) {
    auto& flower = *GameContext::Instance()->catalogue->FindTemplate("Flower");
    for (auto& ref : game->board().blocks())
        if (ref->IsEmpty())
            ref->_item =
                static_cast<GameBlockItem*>(&ItemFactory::CloneItem(flower, 1, ref->gameObject()));
    Reward("Cleaning", 2);
    TapButton();
    EXPECT_EQ(OnButton(), "Cleaning:2");
    EXPECT_EQ(Waiting(), 1u);
    EXPECT_TRUE(Shown());
}

TEST_F(Queue, TheButtonIsRebuiltFromTheRecordAfterARestart) {
    Reward("Detergent", 3);
    Reward("Flower", 1);
    game->Wait(1.2);  // the database writes the file
    game.reset();
    game = std::make_unique<BoardGame>(saves.path());
    EXPECT_TRUE(Shown());
    EXPECT_EQ(OnButton(), "Detergent:3");
    TapButton();
    EXPECT_EQ(game->Cell(1, 0), "Detergent:3");
    EXPECT_EQ(OnButton(), "Flower:1");
}

TEST_F(Queue, AnEntryOfAnUnknownChainIsSkippedAndKept) {
    Game::Logics::Gameplay::GameUpgradeableItemDbo bad;
    bad.typeOrId = "not-a-chain";
    DB::itemQueueDbo().Add(bad);
    Reward("Flower", 1);
    EXPECT_EQ(OnButton(), "Flower:1");
    EXPECT_TRUE(game->driver().Logged("itemQueueDbo.itemConfigs[0] names an unknown chain"));
    TapButton();
    EXPECT_FALSE(Shown());
    ASSERT_EQ(Waiting(), 1u);
    EXPECT_EQ(DB::itemQueueDbo().itemConfigs[0].typeOrId, "not-a-chain");
}

}  // namespace
