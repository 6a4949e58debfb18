/*
 * Boots the game in a headless driver and turns grid places into pointer gestures, so tests act as
 * a player would. The constructor sets the guide switch, save folder and scenes, steps from the
 * splash to the main scene, and keeps a pointer to the board found there. Taps and drags ask that
 * board for canvas points and hand them to the driver, while the cell readers look straight at its
 * blocks. Time moves only when the driver steps, so waits are bounded by a limit or a frame count.
 */
#include "board/BoardGame.h"

#include <stdexcept>

#include "boot/Scenes.h"
#include "database/DB.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/save/SaveStore.h"
#include "guide/GuideManager.h"
#include "hall/HallCtl.h"
#include "sdk/PlatformSettings.h"
#include "sdk/testads/TestAdOverlay.h"

namespace boardtest {

BoardGame::BoardGame(const std::filesystem::path& saveDir, engine::testkit::DriverOptions options,
                     View view, Tutorial tutorial)
    : _driver(std::make_unique<engine::testkit::Driver>(options)) {
    Game::Logics::Guide::GuideManager::SetNoGuide(tutorial == Tutorial::Skipped);
    Game::Logics::Database::DB::SetSaveFolder(saveDir);
    Game::Logics::Boot::RegisterScenes(_driver->engine());
    // As the player starts the game: the splash, the login, then the main scene.
    _driver->LoadScene(Game::Logics::Boot::SplashSceneName);
    // The result is not checked here: if the main scene is not active within the limit, the board
    // lookup below is what reports it.
    _driver->StepUntil(
        [] {
            auto* scene = engine::Engine::Current().scenes().activeScene();
            return scene && scene->name() == Game::Logics::Boot::MainSceneAddress;
        },
        5);
    _board = engine::FindObjectOfType<GameBoard>();
    if (!_board) throw std::runtime_error("the main scene has no board");
    _driver->StepUntil([this] { return _board->loaded(); }, 2);
    Settle();  // the ad network's first load
    if (view != View::Opening) CloseSignIn();
    // ShowBoard calls CloseSignIn again, which returns at once when the popup is already closed.
    if (view == View::Board) ShowBoard();
}

void BoardGame::CloseSignIn() {
    engine::GameObject* popup = _driver->FindObject("Popup Root/HallPopups/HallSignIn");
    if (!popup || !popup->activeSelf()) return;
    _driver->StepSeconds(0.3);  // the popup has scaled in
    // An alert above it (a damaged save) is answered first; the popup waits.
    if (!_driver->TapObject(SignInClose)) return;
    if (!_driver->StepUntil([popup] { return !popup->activeSelf(); }, 2))
        throw std::runtime_error("the sign-in popup did not close");
}

void BoardGame::ShowBoard() {
    CloseSignIn();
    auto tapped = _driver->TapObject(BoardButton);
    if (!tapped) throw std::runtime_error(tapped.error);
    auto* hall = engine::FindObjectOfType<Game::Logics::Hall::HallCtl>();
    // Both conditions matter: the board can count as shown while the switch is still running.
    if (!_driver->StepUntil([hall] { return hall->IsBoardShown() && !hall->switching(); }, 5))
        throw std::runtime_error("the board view did not show");
}

void BoardGame::Settle(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Workers finish before the frame steps, so that frame can take their results; repeating
        // covers work which those results start in turn.
        _driver->engine().workers().WaitIdle();
        _driver->Step(1);
    }
}

bool BoardGame::WatchAd() {
    Settle();
    if (!_driver->FindObject(Game::Logics::SDK::TestAdOverlay::ObjectName)) return false;
    // The extra 0.1 s carries the clock past the end of the countdown before Close is tapped.
    _driver->StepSeconds(Game::Logics::SDK::PlatformSettings::Instance().testAdCountdownSeconds +
                         0.1);
    Settle();
    if (!_driver->TapObject(std::string(Game::Logics::SDK::TestAdOverlay::ObjectName) + "/Close"))
        return false;
    Settle();
    return true;
}

BoardGame::~BoardGame() = default;

void BoardGame::Tap(int col, int row) {
    engine::Vec2 p = _board->CellCanvasPoint(col, row);
    _driver->Tap(p.x, p.y);
}

void BoardGame::Drag(int c1, int r1, int c2, int r2) {
    engine::Vec2 a = _board->CellCanvasPoint(c1, r1), b = _board->CellCanvasPoint(c2, r2);
    _driver->Drag(a.x, a.y, b.x, b.y);
}

GameBlockUpgradeableItem* BoardGame::Item(int col, int row) {
    GameBoardBlock* b = At(col, row);
    return b ? b->leveledItem() : nullptr;
}

std::string BoardGame::Cell(int col, int row) {
    GameBoardBlock* b = At(col, row);
    if (!b) return "?";
    // Full fog is tested before the item, so a hidden item is never named. Half fog only adds a
    // suffix: an empty half-fogged cell reads "-~", and a place without a block reads "?".
    if (b->IsFullLock()) return "#";
    auto* item = b->leveledItem();
    std::string s = item ? item->_template->name + ":" + std::to_string(item->Level()) : "-";
    return b->IsLock() ? s + "~" : s;
}

std::string BoardGame::StoredBoard() {
    // Reads the settings record, not the live blocks; with no record yet the result is empty.
    const engine::Json* stored =
        Game::Logics::Database::DB::Settings().Find(Game::Logics::Gameplay::GameBoardDbo::Key);
    return stored ? stored->dump() : std::string();
}

}  // namespace boardtest
