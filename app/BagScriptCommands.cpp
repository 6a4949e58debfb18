// The bag's script commands, on strip places and board cells rather than canvas points:
//   drag-to-bag COL ROW          drags the board cell (COL, ROW) onto the bag strip
//   drag-from-bag INDEX COL ROW  drags strip item INDEX (0 = left) up onto the board cell
// Taps reach the strip, the popup and the detail panel by tap-object, e.g.
//   tap-object UI Root/Board/InventoryItemList/List/Cell0
//   tap-object UI Root/Hall/HallButtons/BtnInventory
//   tap-object Popup Root/GameInventory/Panel/Slots/Slot0/BtnInfo
// The drags go through the real input, as a finger would.
#include <stdexcept>
#include <string>

#include "app/BoardScriptCommands.h"
#include "app/Session.h"
#include "engine/Engine.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/bag/GameInventoryItemList.h"
#include "gameplay/bag/GameItemQueueCell.h"
#include "gameplay/board/GameBoard.h"
#include "global/Context.h"

namespace App {
namespace {

using Game::Logics::Gameplay::GameBoard;
using Game::Logics::Gameplay::GameInventoryItemList;

engine::Vec2 Centre(const engine::GameObject& o) {
    return engine::Engine::Current().Service<engine::UiSystem>().CanvasRectOf(o).center();
}

std::pair<int, int> Cell(const ScriptLine& l, std::size_t at) {
    return {BoardCell(l.args[at], "COL", GameBoard::MaxCol),
            BoardCell(l.args[at + 1], "ROW", GameBoard::MaxRow)};
}

void CheckToBag(const ScriptLine& l) {
    ExpectArgs(l, 2, "drag-to-bag COL ROW");
    Cell(l, 0);
}

void CheckFromBag(const ScriptLine& l) {
    ExpectArgs(l, 3, "drag-from-bag INDEX COL ROW");
    BoardCell(l.args[0], "INDEX", 1000);
    Cell(l, 1);
}

}  // namespace

void AddBagCommands(ScriptCommands& c) {
    c.Add(
        "drag-to-bag",
        {"drag-to-bag COL ROW", CheckToBag, [](Session& s, const ScriptLine& l) {
             CheckToBag(l);
             auto [col, row] = Cell(l, 0);
             GameBoard& board = ShownBoard();
             auto* strip =
                 Game::Logics::Global::Context::Of<Game::Logics::Gameplay::InventoryStrip>().Get();
             if (!strip) throw std::runtime_error("the board has no bag strip");
             engine::Vec2 a = board.CellCanvasPoint(col, row);
             engine::Vec2 b = Centre(strip->gameObject());
             s.Drag(a.x, a.y, b.x, b.y);
         }});
    c.Add(
        "drag-from-bag",
        {"drag-from-bag INDEX COL ROW", CheckFromBag, [](Session& s, const ScriptLine& l) {
             CheckFromBag(l);
             auto index = static_cast<std::size_t>(BoardCell(l.args[0], "INDEX", 1000));
             auto [col, row] = Cell(l, 1);
             GameBoard& board = ShownBoard();
             auto* strip = dynamic_cast<GameInventoryItemList*>(
                 Game::Logics::Global::Context::Of<Game::Logics::Gameplay::InventoryStrip>().Get());
             auto* cell = strip ? strip->Cell(index) : nullptr;
             if (!cell) throw std::runtime_error("the bag strip has no item " + l.args[0]);
             engine::Vec2 a = Centre(cell->gameObject());
             engine::Vec2 b = board.CellCanvasPoint(col, row);
             s.Drag(a.x, a.y, b.x, b.y);
         }});
}

}  // namespace App
