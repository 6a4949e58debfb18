#include "gameplay/board/model/Board.h"

#include <utility>

namespace Game::Logics::Gameplay::Model {

Board::Board(std::size_t count) : _cells(count) {
    for (std::size_t i = 0; i < count; ++i)
        _cells[i].place = StartPlace(i);
}

std::optional<std::size_t> Board::FirstEmpty() const {
    for (std::size_t i = 0; i < _cells.size(); ++i)
        if (_cells[i].IsEmpty()) return i;
    return std::nullopt;
}

std::optional<std::size_t> Board::IndexAt(Place p) const {
    for (std::size_t i = 0; i < _cells.size(); ++i)
        if (_cells[i].present && _cells[i].place == p) return i;
    return std::nullopt;
}

Drop Board::DropOn(std::size_t held, std::optional<std::size_t> target) const {
    const Cell& h = _cells[held];
    if (!target || *target == held || h.IsLock()) return Drop::FlyBack;
    const Cell& t = _cells[*target];
    // A target still moving (a swap, a flight) has no place to trade yet.
    if (!t.present || t.IsFullLock() || !t.canDrag) return Drop::FlyBack;
    if (t.IsEmpty()) return Drop::Move;
    if (h.item && t.item && IsPair(*h.item, *t.item)) return Drop::Merge;
    return t.IsLock() ? Drop::FlyBack : Drop::Swap;
}

void Board::Exchange(std::size_t a, std::size_t b) {
    std::swap(_cells[a].place, _cells[b].place);
}

void Board::OpenFogAround(Place p, bool wasHalf, std::vector<std::size_t>& opened) {
    for (Place n : Neighbours(p))
        OpenFullFogAt(n, wasHalf, opened);
}

void Board::OpenFullFogAt(Place p, bool wasHalf, std::vector<std::size_t>& opened) {
    if (!OnGrid(p)) return;
    // Fogged cells never move, so the cell created at a place still stands there.
    std::size_t k = StartIndex(p);
    if (k >= _cells.size() || !_cells[k].present || !_cells[k].IsFullLock()) return;
    Cell& cell = _cells[k];
    if (cell.unlockAll) {
        // Clears in one step and passes the opening on; cleared, it cannot open again.
        cell.OpenFogStep();
        opened.push_back(k);
        OpenFogAround(p, true, opened);
    } else if (wasHalf) {
        cell.OpenFogStep();
        opened.push_back(k);
    }
}

}  // namespace Game::Logics::Gameplay::Model
