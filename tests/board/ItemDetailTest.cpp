// The item detail panel as the player walks through it: the chain with its undiscovered
// levels locked and the shown level highlighted, what a discovered spawner level produces, and
// which spawners produce an item; product and source cells open the panel for their item. It
// opens from the status bar's info button and from the bag popup's slots.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "board/BoardGame.h"
#include "database/DB.h"
#include "database/board/GameItemUnlockDbo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/bag/BagLook.h"
#include "gameplay/bag/GameInventory.h"
#include "gameplay/bag/GameItemDetail.h"
#include "gameplay/bag/GameItemDetailContent.h"
#include "gameplay/bag/GameItemDetailContentCell.h"
#include "gameplay/board/GameContext.h"
#include "global/Context.h"
#include "support/TempFolder.h"

using namespace boardtest;
using Game::Logics::Database::DB;
using Game::Logics::Gameplay::GameContext;
using Game::Logics::Gameplay::GameItemDetail;
using Game::Logics::Gameplay::GameItemDetailContentCell;
using Game::Logics::Gameplay::GameItemDetailSection;
using Game::Logics::Gameplay::GameUpgradeableConfig;
namespace BagLook = Game::Logics::Gameplay::BagLook;

namespace {

struct ItemDetail : ::testing::Test {
    testsupport::TempFolder saves;
    std::unique_ptr<BoardGame> game = std::make_unique<BoardGame>(saves.path());

    GameItemDetail& Panel() {
        return *static_cast<GameItemDetail*>(
            Game::Logics::Global::Context::Of<Game::Logics::Gameplay::ItemDetailPanel>().Get());
    }
    const GameUpgradeableConfig& Chain(const char* templateName) {
        return *GameContext::Instance()->catalogue->FindTemplate(templateName)->Config;
    }
    void Show(const char* templateName, int level) {
        Panel().Show(level, Chain(templateName));
        game->Wait(0.4);
    }
    bool Shown(const GameItemDetailSection* s) { return s && s->gameObject().activeSelf(); }
    // "1 2 3 # # #" for a section's cells: the level shown, "#" for a lock.
    std::string Cells(const GameItemDetailSection& s) {
        std::string out;
        for (std::size_t i = 0; auto* c = s.Cell(i); ++i)
            out += (i ? " " : "") + (c->unlocked() ? c->_textIndex->text : std::string("#"));
        return out;
    }
    std::string Sprite(const GameItemDetailContentCell& c) {
        return c._imgBg->sprite ? c._imgBg->sprite->name() : "";
    }
};

TEST_F(ItemDetail, AChainReachedToLevelThreeOfEightShowsThreeItemsAndFiveLocks) {
    const auto& pot = Chain("Flowerpot");
    ASSERT_EQ(pot.openLevel, 8);
    DB::itemUnlockDbo().AddNewUnlockItem(pot.id, 3);
    Show("Flowerpot", 2);
    auto& basic = *Panel()._basicContent;
    EXPECT_EQ(Cells(basic), "1 2 3 # # # # #");
    EXPECT_EQ(Sprite(*basic.Cell(1)), BagLook::SelectedSprite);  // the level shown
    EXPECT_EQ(Sprite(*basic.Cell(0)), BagLook::SlotSprite);
    EXPECT_EQ(Sprite(*basic.Cell(5)), BagLook::LockedSprite);
    EXPECT_TRUE(basic.Cell(5)->_imgLock->activeSelf());
    EXPECT_FALSE(basic.Cell(5)->_item->gameObject().activeSelf());
    EXPECT_TRUE(game->driver().ShowsText(Panel()._textTitle->text));
    // Chain cells do not open anything.
    basic.Cell(0)->OnClick();
    EXPECT_EQ(Panel().level(), 2);
}

TEST_F(ItemDetail, ProductsShowOnlyForADiscoveredSpawnerLevelAndNeverForACurrency) {
    struct Case {
        const char* chain;
        int level;
        bool products;
    } cases[] = {
        {"SeedBag", 1, true},   // on the start board: discovered, and it spawns
        {"SeedBag", 2, false},  // never owned at level 2, though it has products
        {"Gold", 1, false},     // a currency pays out and produces nothing
        {"Flower", 1, false},   // no spawner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chain) + ":" + std::to_string(c.level));
        DB::itemUnlockDbo().AddNewUnlockItem(Chain(c.chain).id, 1);
        Show(c.chain, c.level);
        EXPECT_EQ(Shown(Panel()._containContent.Get()), c.products);
    }
    Show("SeedBag", 1);
    const auto& products = Chain("SeedBag").dataList[0].spawnData;
    auto& contain = *Panel()._containContent;
    ASSERT_EQ(contain._cells.size(), products.size());
    EXPECT_EQ(contain.Cell(0)->_item->_template, products[0].spawnItem);
    EXPECT_TRUE(contain.Cell(0)->unlocked());  // products are shown even when undiscovered
}

TEST_F(ItemDetail, SourcesListTheSpawnersOfAnItemAndNoneForAnItemNoSpawnerMakes) {
    Show("SeedBag", 1);
    EXPECT_FALSE(Shown(Panel()._sourceContent.Get()));
    Show("Flower", 1);
    ASSERT_TRUE(Shown(Panel()._sourceContent.Get()));
    auto& sources = *Panel()._sourceContent;
    ASSERT_GT(sources._cells.size(), 0u);
    EXPECT_EQ(sources.Cell(0)->_item->_template->name, "SeedBag");
    EXPECT_TRUE(sources.Cell(0)->_imgSpawn->activeSelf());  // it produces when tapped
    // A source click opens the spawner's panel.
    ASSERT_TRUE(game->driver().TapObject("Popup Root/GameItemDetail/Panel/Source/List/Cell0/Bg"));
    game->Wait(0.4);
    EXPECT_EQ(Panel().config(), &Chain("SeedBag"));
}

TEST_F(ItemDetail, AProductClickReopensThePanelForTheProduct) {
    Show("SeedBag", 1);
    auto* first = Panel()._containContent->Cell(0)->_item.Get();
    const GameUpgradeableConfig* product = first->Config();
    int level = first->Level();
    ASSERT_TRUE(game->driver().TapObject("Popup Root/GameItemDetail/Panel/Contain/List/Cell0/Bg"));
    game->Wait(0.4);
    EXPECT_EQ(Panel().config(), product);
    EXPECT_EQ(Panel().level(), level);
    EXPECT_EQ(Panel()._basicContent->_cells.size(), static_cast<std::size_t>(product->openLevel));
    game->driver().Screenshot(std::filesystem::path(MR_BINARY_DIR) / "screens" / "item_detail.png");
    ASSERT_TRUE(game->driver().TapObject("Popup Root/GameItemDetail/Panel/BtnClose"));
    game->Wait(0.5);
    EXPECT_FALSE(Panel().gameObject().activeSelf());
}

TEST_F(ItemDetail, TheStatusBarInfoButtonOpensThePanelForTheSelectedItem) {
    game->Tap(2, 0);  // a Flower:1
    game->Wait(0.3);
    ASSERT_TRUE(game->driver().TapObject("UI Root/Board/ItemStatusBar/Card/IconFrame/BtnInfo"));
    game->Wait(0.4);
    EXPECT_TRUE(Panel().shown());
    EXPECT_EQ(Panel().config(), game->Item(2, 0)->Config());
    EXPECT_EQ(Panel().level(), 1);
    EXPECT_TRUE(game->driver().ShowsText(game->Item(2, 0)->ItemName()));
}

}  // namespace
