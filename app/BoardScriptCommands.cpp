#include "app/BoardScriptCommands.h"

#include <charconv>
#include <stdexcept>

#include "app/Session.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "gameplay/board/GameBoard.h"

namespace App {
namespace {

using Game::Logics::Gameplay::GameBoard;

constexpr int Cols = GameBoard::MaxCol, Rows = GameBoard::MaxRow;

GameBoard& Board() {
    auto* board = engine::FindObjectOfType<GameBoard>();
    if (!board) throw std::runtime_error("the screen shows no board");
    return *board;
}

}  // namespace

int BoardCell(const std::string& text, const char* what, int count) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < 0 || v >= count)
        throw std::invalid_argument(std::string(what) + " must be a whole number from 0 to " +
                                    std::to_string(count - 1) + ", got \"" + text + "\"");
    return v;
}

void AddBoardCommands(ScriptCommands& c) {
    c.Add("tap-cell", {"tap-cell COL ROW",
                       [](const ScriptLine& l) {
                           ExpectArgs(l, 2, "tap-cell COL ROW");
                           BoardCell(l.args[0], "COL", Cols);
                           BoardCell(l.args[1], "ROW", Rows);
                       },
                       [](Session& s, const ScriptLine& l) {
                           engine::Vec2 p =
                               Board().CellCanvasPoint(BoardCell(l.args[0], "COL", Cols),
                                                       BoardCell(l.args[1], "ROW", Rows));
                           s.Tap(p.x, p.y);
                       }});
    c.Add("drag-cell", {"drag-cell C1 R1 C2 R2",
                        [](const ScriptLine& l) {
                            ExpectArgs(l, 4, "drag-cell C1 R1 C2 R2");
                            BoardCell(l.args[0], "C1", Cols);
                            BoardCell(l.args[1], "R1", Rows);
                            BoardCell(l.args[2], "C2", Cols);
                            BoardCell(l.args[3], "R2", Rows);
                        },
                        [](Session& s, const ScriptLine& l) {
                            GameBoard& board = Board();
                            engine::Vec2 a = board.CellCanvasPoint(
                                BoardCell(l.args[0], "C1", Cols), BoardCell(l.args[1], "R1", Rows));
                            engine::Vec2 b = board.CellCanvasPoint(
                                BoardCell(l.args[2], "C2", Cols), BoardCell(l.args[3], "R2", Rows));
                            s.Drag(a.x, a.y, b.x, b.y);
                        }});
}

}  // namespace App
