// The grid of the board: 7 columns by 9 rows. A place names a cell by column and row; the
// cells are created row by row, so cell i of the creation order starts at place
// (i mod 7, i div 7).
#pragma once

#include <array>
#include <cstddef>

namespace Game::Logics::Gameplay::Model {

constexpr int Cols = 7;
constexpr int Rows = 9;
constexpr std::size_t CellCount = static_cast<std::size_t>(Cols * Rows);

struct Place {
    int col = 0;
    int row = 0;
    friend bool operator==(Place, Place) = default;
};

constexpr bool OnGrid(Place p) {
    return p.col >= 0 && p.col < Cols && p.row >= 0 && p.row < Rows;
}

// Where cell `index` of the creation order starts.
constexpr Place StartPlace(std::size_t index) {
    return {static_cast<int>(index % Cols), static_cast<int>(index / Cols)};
}

// The creation index of the cell that starts at `p` (row-major).
constexpr std::size_t StartIndex(Place p) {
    return static_cast<std::size_t>(p.row * Cols + p.col);
}

// The four neighbours a merge opens fog on, in the order they open: left, right, up, down.
// Some may lie off the grid.
constexpr std::array<Place, 4> Neighbours(Place p) {
    return {{{p.col - 1, p.row}, {p.col + 1, p.row}, {p.col, p.row - 1}, {p.col, p.row + 1}}};
}

}  // namespace Game::Logics::Gameplay::Model
