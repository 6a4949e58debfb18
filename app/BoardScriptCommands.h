// The board's script commands, on grid places rather than canvas points:
//   tap-cell COL ROW          taps the cell at column COL (0..6) and row ROW (0..8, top first)
//   drag-cell C1 R1 C2 R2     drags the cell (C1, R1) onto the cell (C2, R2)
// They go through the real input at the cell's canvas point, as a finger would, and need the
// board view to be shown.
#pragma once

#include <string>

#include "app/Script.h"

namespace Game::Logics::Gameplay {
class GameBoard;
}

namespace App {

// A grid coordinate: a whole number from 0 to `count` - 1; throws std::invalid_argument
// naming `what` otherwise.
int BoardCell(const std::string& text, const char* what, int count);
// The board, when the screen shows it; throws std::runtime_error saying how to get there
// otherwise.
Game::Logics::Gameplay::GameBoard& ShownBoard();

}  // namespace App
