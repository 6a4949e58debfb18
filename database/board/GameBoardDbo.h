// The board's save record: one entry per cell, in the board's creation order. Loaded and
// saved by the board itself (not by the save database's boot), under "GameBoardDbo".
#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "database/board/GameBlockDbo.h"
#include "engine/save/RecordFields.h"

namespace Game::Logics::Gameplay {

struct GameBoardDbo {
    static constexpr const char* Key = "GameBoardDbo";

    std::vector<GameBlockDbo> blocks;  // empty in a new record

    // The record the board loaded (none before the board's first load).
    static std::optional<GameBoardDbo>& current();  // the current engine's

    // The stored record, or a new empty one.
    static GameBoardDbo Load();
    // Writes the record and marks the save database dirty.
    void Save() const;

    // One entry that does not read costs only its own cell: it is left out here, and the
    // board sets it aside when it places the record (GameBoardLoad.cpp), so it does not make
    // the whole save unreadable.
    static constexpr auto Fields() {
        return std::tuple{engine::LenientListField("blocks", &GameBoardDbo::blocks)};
    }
};

}  // namespace Game::Logics::Gameplay
