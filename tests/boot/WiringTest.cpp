// The wiring of the ports between layers: the main scene starts with every port connected, and
// a screen missing from the layouts stops the start with the name of each port it leaves empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "boot/Scenes.h"
#include "boot/Wiring.h"
#include "database/DB.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/testing/Driver.h"
#include "gameplay/bag/GameInventory.h"
#include "gameplay/bag/GameInventoryItemList.h"
#include "gameplay/bag/GameItemDetail.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/board/GameItemStatusBar.h"
#include "gameplay/map/GameDailyOrders.h"
#include "gameplay/map/GameMapManager.h"
#include "gameplay/map/GameQuestDetail.h"
#include "gameplay/map/GameQuestThumbnail.h"
#include "gameplay/map/GameQuestTodoList.h"
#include "gameplay/map/GameRoleDetail.h"
#include "global/CommonAlert.h"
#include "global/CommonTip.h"
#include "global/CommonTranslation.h"
#include "global/Context.h"
#include "guide/GuideManager.h"
#include "hall/HallCatManual.h"
#include "hall/HallCtl.h"
#include "shop/GameShop.h"
#include "shop/GameShopAdFreeMore.h"
#include "support/TempFolder.h"

namespace Game::Logics::Boot {
namespace {

// Boots the game as far as the main scene, with saves in a temporary folder. Members are destroyed
// in reverse order, so `saves` must stay declared before `driver`: the folder then outlives the
// engine that writes to it.
struct MainScene {
    testsupport::TempFolder saves;
    engine::testkit::Driver driver;
    MainScene() {
        // The save folder and the skipped guide are set before the first scene loads, so the whole
        // boot already runs with them.
        Database::DB::SetSaveFolder(saves.path());
        Guide::GuideManager::SetNoGuide(true);
        RegisterScenes(driver.engine());
        driver.LoadScene(SplashSceneName);
        // The main scene is reached by running the splash and login, not loaded directly, so the
        // ports are first wired by the game's own start. The outcome is not checked here.
        driver.StepUntil(
            [] {
                // The null check covers a step at which no scene is active.
                auto* scene = engine::Engine::Current().scenes().activeScene();
                return scene && scene->name() == MainSceneAddress;
            },
            5);
    }
    // What the running main scene's layouts built, found again in the scene.
    static MainScreens Screens() {
        // Looked up anew on each call, so a test can empty fields of its own copy and still get
        // the full set from the next call.
        MainScreens s;
        s.tip = engine::FindObjectOfType<Global::CommonTip>(true);
        s.alert = engine::FindObjectOfType<Global::CommonAlert>(true);
        s.translation = engine::FindObjectOfType<Global::CommonTranslation>(true);
        s.hall = engine::FindObjectOfType<Hall::HallCtl>(true);
        s.catManual = engine::FindObjectOfType<Hall::HallCatManual>(true);
        s.shop = engine::FindObjectOfType<Shop::GameShop>(true);
        s.adFreeMore = engine::FindObjectOfType<Shop::GameShopAdFreeMore>(true);
        s.board = engine::FindObjectOfType<Gameplay::GameBoard>(true);
        s.itemStatusBar = engine::FindObjectOfType<Gameplay::GameItemStatusBar>(true);
        s.bag = engine::FindObjectOfType<Gameplay::GameInventory>(true);
        s.bagStrip = engine::FindObjectOfType<Gameplay::GameInventoryItemList>(true);
        s.itemDetail = engine::FindObjectOfType<Gameplay::GameItemDetail>(true);
        s.roleDetail = engine::FindObjectOfType<Gameplay::GameRoleDetail>(true);
        s.map = engine::FindObjectOfType<Gameplay::GameMapManager>(true);
        s.dailyOrders = engine::FindObjectOfType<Gameplay::GameDailyOrders>(true);
        s.questThumbnail = engine::FindObjectOfType<Gameplay::GameQuestThumbnail>(true);
        s.questTodoList = engine::FindObjectOfType<Gameplay::GameQuestTodoList>(true);
        s.questDetail = engine::FindObjectOfType<Gameplay::GameQuestDetail>(true);
        s.guide = engine::FindObjectOfType<Guide::GuideManager>(true);
        return s;
    }
};

// The message WireMain throws with `screens`, or "" when it starts.
std::string WireMessage(const MainScreens& screens) {
    // Only runtime errors become a message; an exception of another type escapes and fails the
    // test.
    try {
        WireMain(*engine::Engine::Current().scenes().activeScene(), screens);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(Wiring, TheMainSceneStartsWithEveryPortConnected) {
    MainScene game;
    // Stops the test if the boot ended in another scene, where the checks below would mean
    // nothing.
    ASSERT_EQ(engine::Engine::Current().scenes().activeScene()->name(), MainSceneAddress);
    // Must come before WireMessage, which wires the scene again and could hide a port the boot
    // itself left open.
    EXPECT_EQ(Global::Context::Current().Unconnected(), std::vector<std::string>{});
    EXPECT_EQ(WireMessage(MainScene::Screens()), "");
}

// Each case empties one screen, wires the running scene with the rest, and compares the open ports
// with the case's list.
TEST(Wiring, AScreenLeftOutNamesEveryPortItLeavesUnconnected) {
    struct Case {
        void (*leaveOut)(MainScreens&);
        // The complete set in any order: a port missing from the list fails the case just as an
        // extra one does.
        std::vector<std::string> ports;
    };
    // One screen can feed several ports. Emptying `hall`, for example, must leave exactly three
    // open: "statusBar", "hallCtl" and the player level detail. A new port fed by a screen in this
    // table has to be added to its row.
    const Case cases[] = {
        {[](MainScreens& s) { s.shop.Reset(); }, {"shop"}},
        {[](MainScreens& s) { s.tip.Reset(); }, {"tip"}},
        {[](MainScreens& s) { s.hall.Reset(); },
         {"statusBar", "hallCtl", "Game.Logics.Hall.HallPlayerLevelDetail"}},
        {[](MainScreens& s) { s.catManual.Reset(); }, {"catManual", "catDetail", "clearAllTip"}},
        {[](MainScreens& s) { s.map.Reset(); },
         {"Game.Logics.Gameplay.QuestNeeds", "Game.Logics.Gameplay.CatSpots",
          "Game.Logics.Gameplay.MapCamera", "Game.Logics.Gameplay.GameMapManager"}},
        {[](MainScreens& s) { s.bag.Reset(); }, {"inventory"}},
        {[](MainScreens& s) { s.bagStrip.Reset(); }, {"Game.Logics.Gameplay.InventoryStrip"}},
        {[](MainScreens& s) { s.itemDetail.Reset(); }, {"Game.Logics.Gameplay.ItemDetailPanel"}},
        {[](MainScreens& s) { s.board.Reset(); }, {"Game.Logics.Gameplay.GameBoard"}},
        {[](MainScreens& s) { s.questDetail.Reset(); }, {"Game.Logics.Gameplay.GameQuestDetail"}},
        {[](MainScreens& s) { s.adFreeMore.Reset(); }, {"Game.Logics.Shop.GameShopAdFreeMore"}},
        {[](MainScreens& s) { s.guide.Reset(); },
         {"guide", "Game.Logics.Gameplay.ItemBuiltListener"}},
    };
    // Booted once for all cases, so each case has to leave the scene fully wired for the next.
    MainScene game;
    for (const Case& c : cases) {
        MainScreens screens = MainScene::Screens();
        c.leaveOut(screens);
        std::string message = WireMessage(screens);
        SCOPED_TRACE(message);
        // Searching backwards from position 0 can match only at the start, so this tests a prefix.
        // It also fails when nothing was thrown, because the message is then empty.
        EXPECT_EQ(message.rfind("start-up: ", 0), 0u);
        for (const std::string& port : c.ports)
            EXPECT_NE(message.find("the port \"" + port + "\" is not connected"), std::string::npos)
                << port;
        // Read before the scene is wired whole again below. The previous wiring had filled these
        // ports, so this also shows that a new wiring does not keep the old connections.
        std::vector<std::string> unconnected = Global::Context::Current().Unconnected();
        std::vector<std::string> expected = c.ports;
        // Both lists are sorted because the order in which open ports are reported does not matter
        // here.
        std::sort(unconnected.begin(), unconnected.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(unconnected, expected);
        // Restores the scene for the next case and shows that a failed wiring does not block a
        // later complete one.
        EXPECT_EQ(WireMessage(MainScene::Screens()), "") << "wired whole again";
    }
}

}  // namespace
}  // namespace Game::Logics::Boot
