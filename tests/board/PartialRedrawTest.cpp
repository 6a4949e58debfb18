// The renderer redraws only what changed since the last frame; a player must still see what a
// whole redraw shows. A session on the main scene (merges, moves, spawns flying out, countdown
// rings, the item status bar, popups, the shop, the bag and the item detail, the hall and the
// board, the map with a cat walking and its quest markers) is drawn every frame twice:
// by a renderer that keeps its frame and redraws the changed rectangles, and by one that
// redraws everything. The two frames are equal pixel for pixel, frame after frame.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "board/BoardGame.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/bag/GameInventory.h"
#include "gameplay/board/GameSpawnCdFx.h"
#include "gameplay/map/GameCharacter.h"
#include "gameplay/map/GameMapManager.h"
#include "gameplay/map/GameQuest.h"
#include "gameplay/map/GameQuestStatus.h"
#include "support/TempFolder.h"

using namespace boardtest;
using Game::Logics::Gameplay::GameCharacter;
using Game::Logics::Gameplay::GameInventory;
using Game::Logics::Gameplay::GameMapManager;
using Game::Logics::Gameplay::GameQuest;
using Game::Logics::Gameplay::GameSpawnCdFx;

namespace {

struct PartialRedraw : ::testing::Test {
    testsupport::TempFolder saves;
    BoardGame game{saves.path()};
    engine::SoftwareRenderer partial, full;
    engine::PhaseHook hook;  // after the display's; goes before the game
    int frames = 0, idle = 0, mismatches = 0;
    long long redrawnPixels = 0;
    std::string firstMismatch;

    PartialRedraw() {
        full.SetFullRedraw(true);
        engine::Engine& e = game.driver().engine();
        hook = e.AddPhaseHook(engine::FramePhase::Render, 1, [this](float) { Compare(); });
    }

    void Compare() {
        auto& display = game.driver().engine().Service<engine::Display>();
        display.Draw(partial);
        display.Draw(full);
        ++frames;
        if (!partial.lastFrameChanged()) ++idle;
        for (const engine::IRect& r : partial.changed())
            redrawnPixels += static_cast<long long>(r.width()) * r.height();
        const engine::Bitmap& a = partial.frame();
        const engine::Bitmap& b = full.frame();
        if (std::memcmp(a.data(), b.data(), a.byteSize()) == 0) return;
        if (mismatches++ > 0) return;
        for (int y = 0; y < a.height() && firstMismatch.empty(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.raw(x, y) != b.raw(x, y)) {
                    firstMismatch = "frame " + std::to_string(frames) + " pixel (" +
                                    std::to_string(x) + ", " + std::to_string(y) + ")";
                    break;
                }
    }
    void Escape() { engine::Engine::Current().Service<engine::Input>().PushEscape(); }
};

TEST_F(PartialRedraw, EveryFrameOfAPlayedSessionEqualsTheWholeRedraw) {
    game.Wait(0.5);
    game.Tap(3, 0);         // selected: the status bar names the flower
    game.Drag(2, 0, 3, 0);  // a merge
    game.Wait(0.5);
    game.Drag(0, 0, 1, 0);  // a move
    game.Drag(1, 0, 6, 0);  // a drop on another item swaps the two in flight
    game.Wait(0.6);
    for (int i = 0; i < 3; ++i) {
        game.Tap(1, 1);  // a spawner: items fly out, the energy counts down
        game.Tap(1, 1);
        game.Wait(0.4);
    }
    // Countdown rings on a few items, their time ticking.
    int rings = 0;
    for (int col = 0; col < 7 && rings < 4; ++col)
        if (auto* item = game.Item(col, 2)) item->SpawnCdFx().Init(static_cast<float>(rings++), 90);
    game.Wait(2.2);
    game.Drag(2, 2, 5, 3);  // onto the fog's edge: flies back
    game.Wait(0.6);
    Escape();  // back to the hall: the view switch
    game.Wait(1.5);
    Escape();  // the hall's quit question, a popup
    game.Wait(1.0);
    Escape();  // closes it
    game.Wait(1.0);
    EXPECT_TRUE(game.driver().TapObject("UI Root/Hall/HallButtons/BtnShop"));  // the shop
    game.Wait(1.0);
    Escape();
    game.Wait(1.0);
    game.ShowBoard();
    game.Wait(1.0);

    EXPECT_EQ(mismatches, 0) << "first at " << firstMismatch;
    EXPECT_GT(frames, 600);
    // Most frames of a merge game redraw a part of the screen, some none at all.
    EXPECT_GT(idle, 0);
    EXPECT_LT(redrawnPixels, static_cast<long long>(frames) * 720 * 1280 / 2);
}

TEST_F(PartialRedraw, TheBagPopupsAndTheMapWithItsCatsEqualTheWholeRedraw) {
    auto& d = game.driver();
    auto tap = [&](const std::string& path, double wait) {
        auto tapped = d.TapObject(path);
        EXPECT_TRUE(tapped) << path << ": " << tapped.error;
        game.Wait(wait);
    };
    auto& ui = d.engine().Service<engine::UiSystem>();
    game.Wait(0.5);
    // An item onto the bag's strip, then the bag popup: its slots, an item's detail from its
    // info button, a slot bought, the item sent back to the board.
    const engine::Vec2 from = game.board().CellCanvasPoint(2, 0);
    const engine::Vec2 strip =
        ui.CanvasRectOf(*d.FindObject("UI Root/Board/InventoryItemList")).center();
    d.Drag(from.x, from.y, strip.x, strip.y);
    game.Wait(0.6);
    GameInventory::Find()->Show();
    game.Wait(0.6);
    tap("Popup Root/GameInventory/Panel/Slots/Slot0/BtnInfo", 0.8);  // the item detail
    tap("Popup Root/GameItemDetail/Panel/BtnClose", 0.6);
    tap("Popup Root/GameInventory/Panel/Slots/Slot5", 0.8);  // the sixth slot, for gold
    tap("Popup Root/GameInventory/Panel/Slots/Slot0", 0.8);  // back to the board
    tap("Popup Root/GameInventory/Panel/BtnClose", 0.6);
    // The selected item's detail from the status bar: its chain, its sources.
    game.Tap(3, 0);
    game.Wait(0.3);
    tap("UI Root/Board/ItemStatusBar/Card/IconFrame/BtnInfo", 0.8);
    tap("Popup Root/GameItemDetail/Panel/BtnClose", 0.6);

    // The map: back to the hall, a cat let out of its box walks around the furniture while
    // the quest markers bob; the first quest's detail opens over it.
    tap("UI Root/Hall/GameButtons/BtnBack", 1.2);
    game.CloseSignIn();  // the hall offers the day's sign-in again
    tap("UI Root/Hall/MapView/Map/Content/Room_livingroom/Objects/CatBox_mimi", 4);
    auto* mimi = d.FindObject("UI Root/Hall/MapView/Map/Content/Room_livingroom/Objects/Cat_mimi");
    ASSERT_NE(mimi, nullptr);
    auto* cat = mimi->GetComponent<GameCharacter>();
    ASSERT_NE(cat, nullptr);
    EXPECT_TRUE(d.StepUntil([&] { return cat->_state == GameCharacter::State::Walk; }, 60));
    game.Wait(1.5);  // on its way
    auto* map = GameMapManager::current().Get();
    ASSERT_NE(map, nullptr);
    GameQuest* marker = nullptr;
    for (auto& ref : map->_allQuests)
        if (GameQuest* q = ref.Get();
            q && q->_questStatus && q->_questStatus->gameObject().activeInHierarchy())
            marker = q;
    ASSERT_NE(marker, nullptr);
    tap(marker->_questStatus->_bgSkeletonGraphic->gameObject().Path(), 1.0);  // the quest's detail
    Escape();
    game.Wait(1.0);

    EXPECT_EQ(mismatches, 0) << "first at " << firstMismatch;
    EXPECT_GT(frames, 900);
}

TEST_F(PartialRedraw, ABoardAtRestRedrawsNothing) {
    // The spawners' sparkles pulse and the merge hint bounces while the game runs; with the
    // game's time stopped nothing moves.
    game.Wait(1);
    game.driver().engine().SetTimeScale(0);
    game.driver().Step(2);
    int before = idle;
    game.driver().Step(3);
    EXPECT_EQ(idle - before, 3);
    EXPECT_TRUE(partial.changed().empty());
    // A tap selects an item: the marker and the status bar change, and only there.
    // (The tap's own frames draw the change.)
    const long long redrawnBefore = redrawnPixels;
    game.Tap(3, 0);
    game.driver().Step();
    EXPECT_GT(redrawnPixels, redrawnBefore);
    EXPECT_LT(redrawnPixels - redrawnBefore, 720LL * 1280);
    EXPECT_EQ(mismatches, 0) << "first at " << firstMismatch;
}

}  // namespace
