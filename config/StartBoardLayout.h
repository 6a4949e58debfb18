// The board of a new game: 7 columns by 9 rows of cells, each with an optional item (a
// template at a level) and an optional fog cover. Loaded from assets/config/StartBoard.json;
// the board builds its cells from it on a first run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/ItemTemplate.h"

namespace Game::Logics::Gameplay {

struct StartFog {
    std::string fogStatus = "SetFullFog";  // "SetFullFog" or "SetHalfFog"
    bool isUnlockAll = false;              // clears in one step and opens its neighbours
};

struct StartCell {
    const ItemTemplate* item = nullptr;  // null: no item
    int level = 1;
    std::optional<StartFog> fog;
};

struct StartBoardLayout {
    static constexpr int MaxCol = 7;
    static constexpr int MaxRow = 9;

    // Row-major: the cell at column c, row r is cells[r * MaxCol + c].
    std::vector<StartCell> cells;

    const StartCell& At(int col, int row) const {
        return cells.at(static_cast<std::size_t>(row * MaxCol + col));
    }
};

}  // namespace Game::Logics::Gameplay
