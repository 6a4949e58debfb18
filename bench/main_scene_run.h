// The main scene booted headless for a benchmark, as the player starts the game (splash, login,
// main scene), saving into a folder of its own that is removed afterwards, with the board's
// record loaded, the tutorial skipped (as with --no-guide) and every empty cell filled with a coin:
// a full board. Logs stay quiet.
#pragma once

#include <unistd.h>
#include <filesystem>
#include <string>

#include "boot/Scenes.h"
#include "database/DB.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/testing/Driver.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/ItemFactory.h"
#include "guide/GuideManager.h"

namespace mr_bench {

struct MainSceneRun {
    std::filesystem::path saves;
    engine::testkit::Driver driver{Quiet()};
    Game::Logics::Gameplay::GameBoard* board = nullptr;

    static engine::testkit::DriverOptions Quiet() {
        engine::testkit::DriverOptions o;
        o.captureLogs = false;
        return o;
    }

    // `name` tells the save folders of two benchmarks apart.
    explicit MainSceneRun(const std::string& name)
        : saves(std::filesystem::temp_directory_path() /
                ("mr-bench-" + name + "-" + std::to_string(::getpid()))) {
        using namespace Game::Logics;
        engine::log::SetStderr(false);
        std::filesystem::remove_all(saves);
        Database::DB::SetSaveFolder(saves);
        Guide::GuideManager::SetNoGuide(true);  // a new game without the tutorial's mask
        Boot::RegisterScenes(driver.engine());
        driver.LoadScene(Boot::SplashSceneName);
        driver.StepUntil([] { return engine::FindObjectOfType<Gameplay::GameBoard>() != nullptr; },
                         10);
        board = engine::FindObjectOfType<Gameplay::GameBoard>();
        if (!board) return;
        driver.StepUntil([this] { return board->loaded(); }, 2);
        const auto* gold = Gameplay::GameContext::Instance()->catalogue->FindTemplate("Gold");
        for (auto& ref : board->blocks())
            if (Gameplay::GameBoardBlock* b = ref.Get(); b && b->IsEmpty())
                b->_item = static_cast<Gameplay::GameBlockItem*>(
                    &Gameplay::ItemFactory::CloneItem(*gold, 1, b->gameObject()));
    }
    ~MainSceneRun() { std::filesystem::remove_all(saves); }

    // Closes the day's sign-in popup a new game opens with, as the player does first; false
    // when it would not close.
    bool CloseSignIn() {
        engine::GameObject* popup = driver.FindObject("Popup Root/HallPopups/HallSignIn");
        if (!popup || !popup->activeSelf()) return true;
        driver.StepSeconds(0.3);  // the popup has scaled in
        if (!driver.TapObject("Popup Root/HallPopups/HallSignIn/Panel/BtnClose")) return false;
        return driver.StepUntil([popup] { return !popup->activeSelf(); }, 2);
    }
};

}  // namespace mr_bench
