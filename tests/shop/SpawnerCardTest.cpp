// The shop's spawner card on the real main scene: a second spawner of each chain the player has
// discovered, for gold at a price that doubles with each one bought; the spawner waits in the
// item queue, reaches the board by the queue button, and the purchase survives a restart.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ShopGame.h"
#include "board/BoardGame.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "database/bag/GameItemQueueDbo.h"
#include "database/board/GameItemUnlockDbo.h"
#include "database/shop/GameShopDbo.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/bag/GameItemQueue.h"
#include "gameplay/board/GameContext.h"
#include "support/TempFolder.h"

namespace {

using boardtest::BoardGame;
using Game::Logics::Database::DB;
using Game::Logics::Gameplay::GameContext;
using Game::Logics::Gameplay::GameItemQueue;

const std::string Card = shoptest::Card("Spawners");
const std::string SeedBagLine = shoptest::Line("Spawners", "spawner.seedbag");
constexpr const char* ShopButton = "UI Root/Hall/HallButtons/BtnShop";
const std::string ShopClose = std::string(shoptest::Shop) + "/BtnClose";

// The shop's game, with the finger given a little longer after each tap (the bought spawner's
// flight to the queue).
struct SpawnerCard : shoptest::ShopGame {
    // Closes the game (saving) and starts it again `seconds` later.
    void Restart(double seconds = 60) { ShopGame::Restart(seconds); }
    bool Tap(const std::string& path) {
        auto tapped = d().TapObject(path);
        EXPECT_TRUE(tapped) << path << ": " << tapped.error;
        d().StepSeconds(0.3);
        return static_cast<bool>(tapped);
    }
    // Opens the shop and drags its list up, as a player does, until the spawner card's first
    // row shows whole.
    bool OpenCard() {
        if (!Tap(ShopButton)) return false;
        const engine::RectF view = Rect("UI Root/Hall/Shop/Scroll");
        for (int drag = 0; drag < 8; ++drag) {
            const engine::RectF row = Rect(std::string(SeedBagLine) + "/BtnBuy");
            if (row.y >= view.y && row.bottom() <= view.bottom()) return true;
            d().Drag(view.center().x, view.center().y, view.center().x, view.center().y - 250);
            d().StepSeconds(0.5);
        }
        ADD_FAILURE() << "the spawner card never came into view";
        return false;
    }
    // The lines the card shows, by id.
    std::vector<std::string> Lines() {
        std::vector<std::string> ids;
        if (engine::GameObject* goods = d().FindObject(std::string(Card) + "/Goods"))
            for (const auto& child : goods->children())
                if (child->activeSelf() && !child->destroyRequested()) ids.push_back(child->name);
        return ids;
    }
    int SeedBagsOnBoard() {
        int n = 0;
        for (int c = 0; c < 7; ++c)
            for (int r = 0; r < 9; ++r)
                n += game->Cell(c, r) == "SeedBag:1";
        return n;
    }
    std::string SeedBagChain() {
        return GameContext::Instance()->catalogue->FindTemplate("SeedBag")->configId;
    }
};

TEST_F(SpawnerCard, ASpawnerBoughtForGoldArrivesThroughTheQueueAndStaysAfterARestart) {
    DB::player().gold = 500;
    ASSERT_TRUE(OpenCard());
    const std::string line = SeedBagLine;
    engine::GameObject* clock = d().FindObject(std::string(Card) + "/Header/Clock");
    ASSERT_NE(clock, nullptr);
    EXPECT_FALSE(clock->activeInHierarchy());  // never redrawn: no clock
    EXPECT_EQ(Text(line + "/BtnBuy/Face/Text_Price"), "150");
    ASSERT_TRUE(Tap(line + "/BtnBuy/Face"));
    EXPECT_TRUE(d().ShowsText("购买成功！"));
    EXPECT_EQ(DB::player().gold, 350);
    ASSERT_EQ(DB::itemQueueDbo().itemConfigs.size(), 1u);
    EXPECT_EQ(DB::itemQueueDbo().itemConfigs[0].typeOrId, SeedBagChain());
    // The next one costs twice as much.
    EXPECT_EQ(Text(line + "/BtnBuy/Face/Text_Price"), "300");
    ASSERT_TRUE(Tap(ShopClose));

    // The purchase is saved: gold, the queue and the card's price, which the next day's new
    // draws leave as it is.
    Restart(24 * 3600);
    EXPECT_EQ(DB::player().gold, 350);
    ASSERT_EQ(DB::itemQueueDbo().itemConfigs.size(), 1u);
    ASSERT_TRUE(OpenCard());
    EXPECT_EQ(Text(line + "/BtnBuy/Face/Text_Price"), "300");
    ASSERT_TRUE(Tap(ShopClose));

    // On the board the queue button holds the spawner; a tap puts it on the first free cell.
    game->ShowBoard();
    const int before = SeedBagsOnBoard();
    auto* queue = engine::FindObjectOfType<GameItemQueue>(true);
    ASSERT_TRUE(queue && queue->gameObject().activeInHierarchy());
    engine::GameObject* bubble = queue->gameObject().Find("Bubble");
    ASSERT_NE(bubble, nullptr);
    const engine::Vec2 p =
        engine::Engine::Current().Service<engine::UiSystem>().CanvasRectOf(*bubble).center();
    d().Tap(p.x, p.y);
    game->Wait(1.5);
    EXPECT_EQ(SeedBagsOnBoard(), before + 1);
    EXPECT_TRUE(DB::itemQueueDbo().itemConfigs.empty());

    Restart();
    game->ShowBoard();
    EXPECT_EQ(SeedBagsOnBoard(), before + 1);
}

TEST_F(SpawnerCard, TooLittleGoldBuysNothing) {
    DB::player().gold = 149;
    ASSERT_TRUE(OpenCard());
    ASSERT_TRUE(Tap(std::string(SeedBagLine) + "/BtnBuy/Face"));
    EXPECT_TRUE(d().ShowsText("金币不足"));
    EXPECT_EQ(DB::player().gold, 149);
    EXPECT_TRUE(DB::itemQueueDbo().itemConfigs.empty());
    int stock = 0;
    EXPECT_FALSE(DB::shopDbo().TryGetStock("spawner.seedbag", stock));
}

TEST_F(SpawnerCard, OnlyDiscoveredChainsAreOffered) {
    const std::string closet =
        GameContext::Instance()->catalogue->FindTemplate("BroomCloset")->configId;
    // A player who has not met the closet yet.
    DB::itemUnlockDbo().unlockItems.erase(closet);
    ASSERT_TRUE(Tap(ShopButton));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"spawner.seedbag", "spawner.toolbarrel"}));
    ASSERT_TRUE(Tap(ShopClose));
    // Once met, the next visit offers it too.
    DB::itemUnlockDbo().AddNewUnlockItem(closet, 1);
    ASSERT_TRUE(Tap(ShopButton));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"spawner.seedbag", "spawner.toolbarrel",
                                                 "spawner.closet"}));
}

}  // namespace
