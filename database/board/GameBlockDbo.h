// The saved form of one board cell: its grid place and what it holds.
#pragma once

#include <optional>

#include "database/board/GameFogItemDbo.h"
#include "database/board/GameUpgradeableItemDbo.h"
#include "engine/Json.h"
#include "engine/Math.h"

namespace Game::Logics::Gameplay {

struct GameBlockDbo {
    engine::Vec2 index;  // the cell's grid place when saved: x = column 0..6, y = row 0..8
    std::optional<GameUpgradeableItemDbo> itemDbo;
    std::optional<GameFogItemDbo> fogItemDbo;

    engine::Json ToJson() const;
    static GameBlockDbo FromJson(const engine::JsonIn& in);
};

}  // namespace Game::Logics::Gameplay
