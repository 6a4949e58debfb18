// The shop's tests on the real main scene: a game opened on the hall, with the shop's paths,
// a way to put lines in a draw, and readers of what a card shows.
#pragma once

#include <fstream>
#include <iterator>
#include <memory>
#include <set>

#include "board/BoardGame.h"
#include "database/DB.h"
#include "database/shop/GameShopDbo.h"
#include "engine/Engine.h"
#include "engine/StateReport.h"
#include "engine/i18n/Localization.h"
#include "engine/input/Input.h"
#include "engine/net/Reachability.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/ItemDetailPanel.h"
#include "kit/util/Utils.h"
#include "shop/GameShop.h"
#include "shop/GameShopAdFreeMore.h"
#include "shop/GameShopCategoryCell.h"
#include "shop/GameShopClock.h"
#include "shop/GameShopPurchase.h"
#include "support/TempFolder.h"

namespace shoptest {

using boardtest::BoardGame;
using Game::Logics::Database::DB;
using Game::Logics::Gameplay::GameShopCategory;
using Game::Logics::Gameplay::GameShopInfo;
using Game::Logics::Shop::GameShop;
using Game::Logics::Shop::GameShopCategoryCell;
using Game::Logics::Shop::GameShopClock;

// Scene path that the tests extend, as in Shop + "/BtnClose".
constexpr const char* Shop = "UI Root/Hall/Shop";
// 2026-01-10 12:00 in the tests' zone (UTC+8).
constexpr double Jan10Noon = 1768017600;

inline std::string Card(const char* category) {
    return std::string(Shop) + "/Scroll/Content/" + category;
}
// The goods id is the object's name under Goods, so Line("DailyDeals", "daily.flower.2") ends in
// "/DailyDeals/Goods/daily.flower.2".
inline std::string Line(const char* category, const std::string& id) {
    return Card(category) + "/Goods/" + id;
}

struct ShopGame : ::testing::Test {
    // Declared before the game so that it is destroyed after it; each Start in a test reuses this
    // folder, which is how records survive a Restart.
    testsupport::TempFolder saves;
    std::unique_ptr<BoardGame> game;

    void SetUp() override { Start(Jan10Noon); }
    void Start(double clock) {
        // Ends the old game first; the assignment below would otherwise build the new one while
        // the old still ran on the same folder.
        game.reset();
        game = std::make_unique<BoardGame>(saves.path(),
                                           engine::testkit::DriverOptions{.clockStart = clock},
                                           BoardGame::View::Hall);
        // This also steps 1.1 seconds, so a test body begins slightly after the start clock.
        SetNetwork(true);
    }
    // Closes the game (saving) and starts it again `seconds` later.
    void Restart(double seconds) {
        DB::ForceSave();
        // Read before Start, which destroys the driver holding this clock.
        const double now = d().clock().Now();
        Start(now + seconds);
    }
    engine::testkit::Driver& d() { return game->driver(); }
    GameShop& shop() { return *engine::FindObjectOfType<GameShop>(); }
    void SetNetwork(bool on) {
        engine::Engine::Current().Service<engine::Reachability>().Force(on);
        d().StepSeconds(1.1);  // the main scene's check of the network flag
    }
    // Puts the lines `ids` in the draw of `category` and shows them.
    void Draw(GameShopCategory category, std::vector<std::string> ids) {
        // Only the record's ids change here, and stock entries stay as they were; the card follows
        // at RefreshGoods.
        DB::shopDbo().FindShopInfo(category)->goodsIds = std::move(ids);
        auto* cell = dynamic_cast<GameShopCategoryCell*>(shop().CellOf(category));
        // A failure here leaves only Draw; the calling test runs on.
        ASSERT_NE(cell, nullptr);
        cell->RefreshGoods();
        d().Step(2);
    }
    bool Tap(const std::string& path) {
        auto tapped = d().TapObject(path);
        // Records a failure without stopping, so callers wrap Tap in ASSERT_TRUE when later steps
        // depend on it.
        EXPECT_TRUE(tapped) << tapped.error;
        d().StepSeconds(0.2);
        return static_cast<bool>(tapped);
    }
    std::string Text(const std::string& path) {
        engine::GameObject* o = d().FindObject(path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        // The marker tells a missing object or component from a text that is empty.
        return t ? t->text : "<none>";
    }
    bool Shown(const std::string& path) {
        engine::GameObject* o = d().FindObject(path);
        // A path that matches nothing also gives false, so EXPECT_FALSE(Shown(path)) passes on a
        // misspelt path.
        return o && o->activeInHierarchy();
    }
    int Stock(const std::string& id) {
        int stock = 0;
        // -1 means the record has no entry for the id, while 0 means sold out.
        return DB::shopDbo().TryGetStock(id, stock) ? stock : -1;
    }
    std::vector<std::string> Ids(GameShopCategory c) {
        // Returns a copy, which a test can compare with a later draw.
        return DB::shopDbo().FindShopInfo(c)->goodsIds;
    }
    engine::RectF Rect(const std::string& path) {
        engine::GameObject* o = d().FindObject(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? engine::Engine::Current().Service<engine::UiSystem>().CanvasRectOf(*o)
                 : engine::RectF{};
    }
    engine::Json ShownCards() {
        return engine::Engine::Current().Service<engine::StateReport>().Collect()["shop"]["cards"];
    }
};

}  // namespace shoptest
