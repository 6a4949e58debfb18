// The wiring of the ports between layers: the main scene starts with every port connected, and
// a screen missing from the layouts stops the start with the name of each port it leaves empty.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "boot/Scenes.h"
#include "boot/Wiring.h"
#include "database/DB.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/testing/Driver.h"
#include "gameplay/map/GameMapManager.h"
#include "global/CommonAlert.h"
#include "global/CommonTip.h"
#include "global/CommonTranslation.h"
#include "global/Context.h"
#include "guide/GuideManager.h"
#include "hall/HallCatManual.h"
#include "hall/HallCtl.h"
#include "shop/GameShop.h"
#include "support/TempFolder.h"

namespace Game::Logics::Boot {
namespace {

struct MainScene {
    testsupport::TempFolder saves;
    engine::testkit::Driver driver;
    MainScene() {
        Database::DB::SetSaveFolder(saves.path());
        Guide::GuideManager::SetNoGuide(true);
        RegisterScenes(driver.engine());
        driver.LoadScene(SplashSceneName);
        driver.StepUntil(
            [] {
                auto* scene = engine::Engine::Current().scenes().activeScene();
                return scene && scene->name() == MainSceneAddress;
            },
            5);
    }
    // What the running main scene's layouts built, found again in the scene.
    static MainScreens Screens() {
        MainScreens s;
        s.tip = engine::FindObjectOfType<Global::CommonTip>(true);
        s.alert = engine::FindObjectOfType<Global::CommonAlert>(true);
        s.translation = engine::FindObjectOfType<Global::CommonTranslation>(true);
        s.hall = engine::FindObjectOfType<Hall::HallCtl>(true);
        s.catManual = engine::FindObjectOfType<Hall::HallCatManual>(true);
        s.shop = engine::FindObjectOfType<Shop::GameShop>(true);
        s.map = engine::FindObjectOfType<Gameplay::GameMapManager>(true);
        s.guide = engine::FindObjectOfType<Guide::GuideManager>(true);
        return s;
    }
};

// The message WireMain throws with `screens`, or "" when it starts.
std::string WireMessage(const MainScreens& screens) {
    try {
        WireMain(*engine::Engine::Current().scenes().activeScene(), screens);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(Wiring, TheMainSceneStartsWithEveryPortConnected) {
    MainScene game;
    ASSERT_EQ(engine::Engine::Current().scenes().activeScene()->name(), MainSceneAddress);
    EXPECT_EQ(Global::Context::Current().Unconnected(), std::vector<std::string>{});
    EXPECT_EQ(WireMessage(MainScene::Screens()), "");
}

TEST(Wiring, AScreenLeftOutNamesEveryPortItLeavesUnconnected) {
    struct Case {
        void (*leaveOut)(MainScreens&);
        std::vector<std::string> ports;
    };
    const Case cases[] = {
        {[](MainScreens& s) { s.shop.Reset(); }, {"shop"}},
        {[](MainScreens& s) { s.tip.Reset(); }, {"tip"}},
        {[](MainScreens& s) { s.hall.Reset(); }, {"statusBar", "hallCtl"}},
        {[](MainScreens& s) { s.catManual.Reset(); }, {"catManual", "catDetail", "clearAllTip"}},
        {[](MainScreens& s) { s.map.Reset(); },
         {"Game.Logics.Gameplay.QuestNeeds", "Game.Logics.Gameplay.CatSpots",
          "Game.Logics.Gameplay.MapCamera"}},
        {[](MainScreens& s) { s.guide.Reset(); },
         {"guide", "Game.Logics.Gameplay.ItemBuiltListener"}},
    };
    MainScene game;
    for (const Case& c : cases) {
        MainScreens screens = MainScene::Screens();
        c.leaveOut(screens);
        std::string message = WireMessage(screens);
        SCOPED_TRACE(message);
        EXPECT_EQ(message.rfind("start-up: ", 0), 0u);
        for (const std::string& port : c.ports)
            EXPECT_NE(message.find("the port \"" + port + "\" is not connected"), std::string::npos)
                << port;
        EXPECT_EQ(Global::Context::Current().Unconnected(), c.ports);
        EXPECT_EQ(WireMessage(MainScene::Screens()), "") << "wired whole again";
    }
}

}  // namespace
}  // namespace Game::Logics::Boot
