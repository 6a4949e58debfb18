// A player's session with the map for tests: the board player (boardtest::BoardGame) plus the
// map's gestures (switch to the map, tap a quest's marker, press the detail popup's button)
// and what the map shows (a spot's look, a marker's animations, the quest record).
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "board/BoardGame.h"
#include "gameplay/map/GameMapManager.h"
#include "gameplay/map/GameQuest.h"
#include "gameplay/map/GameQuestStatus.h"

namespace maptest {

using Game::Logics::Gameplay::GameMapManager;
using Game::Logics::Gameplay::GameQuest;
using Game::Logics::Gameplay::GameQuestStatus;

class MapGame {
  public:
    explicit MapGame(const std::filesystem::path& saveDir,
                     engine::testkit::DriverOptions options = {});

    boardtest::BoardGame& game() { return *_game; }
    engine::testkit::Driver& driver() { return _game->driver(); }
    GameMapManager& map();

    // Goes back to the map with the board view's back button (when on the board).
    void ShowMap();
    // The board view is shown and no switch is under way.
    bool BoardShown();
    // Taps the marker of the spot showing `questId` (fails the test when it cannot).
    void TapQuest(const std::string& questId);
    // Taps `object` where the player sees it (fails the test when it cannot).
    void TapOn(engine::GameObject& object);
    // Presses the detail popup's main button.
    void PressDetailButton();
    // Taps the marker and presses the button (the plain hand-in), then lets the room change
    // play.
    void HandIn(const std::string& questId);
    // Puts a new item of template `name` at `level` into the empty cell (col, row).
    void Place(int col, int row, const std::string& name, int level);
    // Puts a new item into the first empty cell.
    void PlaceAnywhere(const std::string& name, int level);
    // Places what `questId` asks for on empty cells of the board.
    void PlaceWanted(const std::string& questId);

    GameQuest* SpotOf(const std::string& questId);
    GameQuest* Spot(const std::string& name);
    std::string LookOf(const std::string& spotName);
    std::string Pointer(const std::string& questId);
    bool IsOpenOnMap(const std::string& questId);

  private:
    std::unique_ptr<boardtest::BoardGame> _game;
};

// Quest ids of the first room.
std::string Q(const std::string& key);

}  // namespace maptest
