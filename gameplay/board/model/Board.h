// The board's rules over its cells, without the scene: which cell takes a new item, what a
// drop does (move, swap, merge or fly back), whether a release was a tap, and which fog a
// merge opens. The cells are kept in creation order (the order new items look for a free cell
// in and the save lists them in); each cell's place travels with it when it moves.
//
//   Model::Board board;
//   board.cells()[0].item = Model::Item{"seed-bag", "GameSeedBag", 1, 8};
//   Model::Drop d = board.DropOn(0, board.IndexAt({3, 4}));  // Move, Swap, Merge or FlyBack
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "gameplay/board/model/Cell.h"

namespace Game::Logics::Gameplay::Model {

enum class Drop {
    FlyBack,  // no target, a fogged target that cannot take it, or a held cell under fog
    Move,     // onto an empty cell: the two cells trade places at once
    Merge,    // onto its pair: the target rises a level and the held cell empties
    Swap,     // onto another clear item: the two cells trade places
};

class Board {
  public:
    // An empty board of `count` clear cells at their starting places.
    explicit Board(std::size_t count = CellCount);

    std::vector<Cell>& cells() { return _cells; }
    const std::vector<Cell>& cells() const { return _cells; }

    // The first empty cell in creation order: where a new item lands (a spawner's product, a
    // merge bonus, an item from the bag or the queue). None on a full board.
    std::optional<std::size_t> FirstEmpty() const;
    bool IsFull() const { return !FirstEmpty(); }
    // The cell standing at `p` now, or none.
    std::optional<std::size_t> IndexAt(Place p) const;

    // What releasing the held cell over `target` (none: over no other cell) does.
    Drop DropOn(std::size_t held, std::optional<std::size_t> target) const;
    // A move or a swap: the two cells trade places.
    void Exchange(std::size_t a, std::size_t b);

    // A tap on the selected cell may use it: false for a spawner (`makesItem`) on a full board,
    // which does nothing.
    bool CanUse(bool makesItem) const { return !makesItem || !IsFull(); }

    // Opens the fog around a merge on the cell at `p`; `wasHalf` tells whether that cell was
    // half fogged before the merge. Appends to `opened` the creation index of every cell whose
    // fog opens one step, in the order they open, and applies the steps to these cells.
    void OpenFogAround(Place p, bool wasHalf, std::vector<std::size_t>& opened);
    // The same for the one cell created at `p`: only a fully fogged cell opens, an unlock-all
    // one always (and passes the opening on), an ordinary one when `wasHalf`.
    void OpenFullFogAt(Place p, bool wasHalf, std::vector<std::size_t>& opened);

  private:
    std::vector<Cell> _cells;
};

// A release is a tap when the finger stayed within `slop` of where it went down (canvas
// points, the farthest it got during the press) and did not end over another cell.
constexpr bool IsTap(float farthestTravel, float slop, bool endedOverAnotherCell) {
    return farthestTravel < slop && !endedOverAnotherCell;
}

}  // namespace Game::Logics::Gameplay::Model
