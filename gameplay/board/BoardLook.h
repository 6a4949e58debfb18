// Sizes of the board's look, in canvas units: the grid's cells, the items on them and the
// panel around them. Colours come from the theme ("cell", "cellAlt", "fog", ...).
#pragma once

#include "engine/Vec.h"

namespace Game::Logics::Gameplay::BoardLook {

inline constexpr float CellSize = 86;  // one cell's square
inline constexpr float CellGap = 4;    // between cells
inline constexpr float CellPitch = CellSize + CellGap;
inline constexpr float Padding = 14;    // board panel around the grid
inline constexpr float ItemSize = 100;  // an item's rect; it sits in its cell at ItemScale
inline constexpr float ItemScale = 0.8f;
inline constexpr engine::Vec2 BoardCentre{0, 67};  // from the canvas centre (y up)
// Under the board: the bag strip's band (gaps included), then the item status bar.
inline constexpr float StripBand = 96;

// The local position of the cell at (col, row) in the grid (row 0 at the top).
inline engine::Vec3 CellPosition(int col, int row) {
    return {(static_cast<float>(col) - 3) * CellPitch, (4 - static_cast<float>(row)) * CellPitch,
            0};
}

}  // namespace Game::Logics::Gameplay::BoardLook
