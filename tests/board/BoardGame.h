// A player's session with the board for tests: boots the main scene headless against a save
// folder of the test, waits for the board to load its record, goes from the hall to the board,
// and offers the player's gestures by grid place (tap a cell, drag one cell onto another).
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/testing/Driver.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/GameBoard.h"

namespace boardtest {

using Game::Logics::Gameplay::GameBlockUpgradeableItem;
using Game::Logics::Gameplay::GameBoard;
using Game::Logics::Gameplay::GameBoardBlock;

class BoardGame {
  public:
    // The hall's button that leads to the board.
    static constexpr const char* BoardButton = "UI Root/Hall/HallButtons/BtnBoard";

    // Where the session stands once booted: on the board (the player tapped the hall's board
    // button and the switch is over), on the hall with the day's sign-in popup closed, or on
    // the hall exactly as the game opens (the sign-in popup open when the day offers one).
    enum class View { Board, Hall, Opening };
    static constexpr const char* SignInClose = "Popup Root/HallPopups/HallSignIn/Panel/BtnClose";
    // A new game skips the tutorial (as with --no-guide) unless the test is about it.
    enum class Tutorial { Skipped, Played };

    // Boots the game saving into `saveDir` (which may hold the save of an earlier run), with
    // the driver's clock and frame settings (a restart passes a later clockStart).
    explicit BoardGame(const std::filesystem::path& saveDir,
                       engine::testkit::DriverOptions options = {}, View view = View::Board,
                       Tutorial tutorial = Tutorial::Skipped);
    ~BoardGame();

    engine::testkit::Driver& driver() { return *_driver; }
    GameBoard& board() { return *_board; }

    // Taps the hall's board button and steps until the board view is shown.
    void ShowBoard();
    // Closes the sign-in popup when it is open, as a player who claims nothing.
    void CloseSignIn();
    void Tap(int col, int row);
    void Drag(int c1, int r1, int c2, int r2);
    // Lets animations and delayed work run.
    void Wait(double seconds) { _driver->StepSeconds(seconds); }

    // Watches the test ad that a tap on an ad button started: lets the overlay open, waits out
    // its countdown, closes it and lets the reward arrive. False when no ad appeared.
    bool WatchAd();
    // Lets the worker threads finish and the main thread take their results (`frames` times).
    void Settle(int frames = 3);

    GameBoardBlock* At(int col, int row) { return _board->BlockAt(col, row); }
    // The leveled item at (col, row), or null.
    GameBlockUpgradeableItem* Item(int col, int row);
    // "Flower:2", "-" for none, "Flower:2~" when half fogged, "#" when fully fogged.
    std::string Cell(int col, int row);
    // The saved board record as stored now, as JSON text.
    std::string StoredBoard();

  private:
    std::unique_ptr<engine::testkit::Driver> _driver;
    GameBoard* _board = nullptr;
};

}  // namespace boardtest
