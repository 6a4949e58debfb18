/*
 * Turns words such as "tap-cell 3 4" into taps and drags at canvas points. Each command is
 * registered with a check, which only parses the words, and an action, which parses them again,
 * asks ShownBoard for the board and passes the cells' points to the Session. BoardCell and
 * ShownBoard report trouble by throwing, so an action that fails there has sent no input.
 */
#include "app/BoardScriptCommands.h"

#include <charconv>
#include <stdexcept>
#include <utility>

#include "app/Session.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "gameplay/board/GameBoard.h"
#include "global/Context.h"

namespace App {
namespace {

using Game::Logics::Gameplay::GameBoard;

constexpr int Cols = GameBoard::MaxCol, Rows = GameBoard::MaxRow;

}  // namespace

GameBoard& ShownBoard() {
    auto* board = engine::FindObjectOfType<GameBoard>();
    if (!board) throw std::runtime_error("the screen shows no board");
    // A board object can exist while the hall shows the map, so finding it is not enough. Without
    // a hall, a board that was found counts as shown.
    auto* hall = Game::Logics::Global::Context::hallCtl().Get();
    if (hall && !hall->IsBoardShown())
        throw std::runtime_error(
            "the board is not shown (the hall shows the map; tap-object "
            "UI Root/Hall/HallButtons/BtnBoard goes to the board)");
    return *board;
}

int BoardCell(const std::string& text, const char* what, int count) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars reports empty text and overflow in ec and stops early at a stray character, so
    // "3x" fails the end test. With count 7, "6" passes and "7" is refused.
    if (ec != std::errc() || end != text.data() + text.size() || v < 0 || v >= count)
        throw std::invalid_argument(std::string(what) + " must be a whole number from 0 to " +
                                    std::to_string(count - 1) + ", got \"" + text + "\"");
    return v;
}

namespace {

// The cell named by the words `col` and `col + 1` of `l`, checked: (column, row).
std::pair<int, int> Cell(const ScriptLine& l, std::size_t col, const char* colName,
                         const char* rowName) {
    return {BoardCell(l.args[col], colName, Cols), BoardCell(l.args[col + 1], rowName, Rows)};
}

std::pair<int, int> TapCell(const ScriptLine& l) {
    // The count is checked first because Cell indexes the words without a bounds check.
    ExpectArgs(l, 2, "tap-cell COL ROW");
    return Cell(l, 0, "COL", "ROW");
}

std::pair<std::pair<int, int>, std::pair<int, int>> DragCells(const ScriptLine& l) {
    ExpectArgs(l, 4, "drag-cell C1 R1 C2 R2");
    return {Cell(l, 0, "C1", "R1"), Cell(l, 2, "C2", "R2")};
}

}  // namespace

void AddBoardCommands(ScriptCommands& c) {
    c.Add("tap-cell", {"tap-cell COL ROW", [](const ScriptLine& l) { TapCell(l); },
                       [](Session& s, const ScriptLine& l) {
                           auto [col, row] = TapCell(l);
                           engine::Vec2 p = ShownBoard().CellCanvasPoint(col, row);
                           s.Tap(p.x, p.y);
                       }});
    c.Add("drag-cell", {"drag-cell C1 R1 C2 R2", [](const ScriptLine& l) { DragCells(l); },
                        [](Session& s, const ScriptLine& l) {
                            auto [from, to] = DragCells(l);
                            GameBoard& board = ShownBoard();
                            engine::Vec2 a = board.CellCanvasPoint(from.first, from.second);
                            engine::Vec2 b = board.CellCanvasPoint(to.first, to.second);
                            s.Drag(a.x, a.y, b.x, b.y);
                        }});
}

}  // namespace App
