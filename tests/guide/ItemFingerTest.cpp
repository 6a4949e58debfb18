// The ItemFinger on the real board: which two items it picks (a locked one only as the drag's
// end), nothing without a locked item when one is required, and how it follows the player's
// drag, drop and merge, and a spawn's modifiers.
#include <gtest/gtest.h>

#include <string>

#include "board/BoardGame.h"
#include "gameplay/board/GameContext.h"
#include "guide/GuideCommandItemFinger.h"
#include "guide/GuideDialogue.h"
#include "guide/GuideFinger.h"
#include "guide/GuideManager.h"
#include "support/TempFolder.h"

namespace {

using boardtest::BoardGame;
using Game::Logics::Guide::GuideFinger;
using Game::Logics::Guide::GuideManager;

const std::string Flower = "aa53ef13-25d2-4819-85f4-5a399f35406e";
const std::string SeedBag = "3f7c4da5-fcb6-43dc-9025-9a35beef4a91";

struct ItemFingerOnTheBoard : ::testing::Test {
    testsupport::TempFolder saves;
    BoardGame game{saves.path()};

    // Runs a section of one ItemFinger with `keys` (JSON members) and lets it look twice.
    void Run(const std::string& keys) {
        static int id = 950;
        std::string name = "F" + std::to_string(++id);
        GuideManager::Instance()->AddSection(
            name,
            R"({"Id": )" + std::to_string(id) + R"(, "Commands": [{"Type": "ItemFinger", )" + keys +
                R"(}, {"Type": "SendEvent", "EventName": "done"}]})",
            "test/" + name + ".json");
        ASSERT_TRUE(GuideManager::Instance()->Run(name));
        game.Wait(0.1);
    }
    GuideFinger* Finger() {
        for (const auto& child : GuideManager::Instance()->OverlayParent().children())
            if (auto* f = child->GetComponent<GuideFinger>()) return f;
        return nullptr;
    }
    bool Running() { return GuideManager::StrongMachine().IsRunning(); }
};

TEST_F(ItemFingerOnTheBoard, ALockedItemIsOnlyTheDragsEnd) {
    game.Drag(2, 0, 3, 0);  // a free Flower:2 at (3, 0); the half-fogged one waits at (0, 3)
    game.Wait(0.5);
    Run(R"("ItemId": ")" + Flower + R"(", "ItemLevel": 2, "ToItemMustBeLock": true)");
    GuideFinger* finger = Finger();
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->Playing(), GuideFinger::Anim::Drag);
    EXPECT_EQ(finger->DragFrom(), &game.Item(3, 0)->gameObject());
    EXPECT_EQ(finger->DragTo(), &game.Item(0, 3)->gameObject());
}

TEST_F(ItemFingerOnTheBoard, WithoutALockedItemOfTheLevelNoFingerAppears) {
    // The two free sprouts of the top row, and none under fog that shows.
    Run(R"("ItemId": ")" + Flower + R"(", "ToItemMustBeLock": true)");
    game.Wait(1);
    EXPECT_EQ(Finger(), nullptr);
    EXPECT_TRUE(Running());
}

TEST_F(ItemFingerOnTheBoard, ItHidesOnADragComesBackOnADropAndEndsWithTheMerge) {
    Run(R"("ItemId": ")" + Flower +
        R"(", "EventNames": ["Finger_Hide", "Finger_Reset", "Merge_Item"], "Dialogue": {"Content": "guide.merge"})");
    ASSERT_NE(Finger(), nullptr);
    EXPECT_NE(GuideManager::Instance()->DialogueOverlay().Shown(), "");
    // Dropped on an empty cell, no merge: hidden while dragged, then shown again.
    game.Drag(2, 0, 2, 1);
    game.Wait(0.5);
    ASSERT_NE(Finger(), nullptr);
    EXPECT_TRUE(Finger()->gameObject().activeSelf());
    EXPECT_TRUE(Running());
    game.Drag(2, 1, 3, 0);
    game.Wait(0.3);
    EXPECT_EQ(Finger(), nullptr);
    EXPECT_FALSE(Running());
}

TEST_F(ItemFingerOnTheBoard, ASpawnRunsItsModifiers) {
    auto* context = Game::Logics::Gameplay::GameContext::Instance();
    Run(R"("ItemId": ")" + SeedBag +
        R"(", "IsSingle": true, "AnimName": "Tap", "EventNames": ["Spawn_Start", "Merge_Item"],
           "Modifiers": [{"Type": "Modifier", "ClassName": "GameContext", "FieldName": "canSpawn", "FieldValue": false}])");
    ASSERT_NE(Finger(), nullptr);
    EXPECT_EQ(Finger()->Playing(), GuideFinger::Anim::Tap);
    game.Tap(0, 0);
    game.Wait(0.5);
    game.Tap(0, 0);  // spawns once, and the modifier stops spawning
    game.Wait(1);
    EXPECT_FALSE(context->canSpawn);
    EXPECT_NE(game.Cell(1, 0), "-");
    game.Tap(0, 0);
    game.Wait(1);
    EXPECT_EQ(game.Cell(4, 0), "-");
    context->canSpawn = true;
}

}  // namespace
