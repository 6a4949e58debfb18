// The saved form of one board cell: its grid place and what it holds.
#pragma once

#include <optional>
#include <tuple>

#include "database/board/GameFogItemDbo.h"
#include "database/board/GameUpgradeableItemDbo.h"
#include "engine/Vec.h"
#include "engine/save/RecordFields.h"

namespace Game::Logics::Gameplay {

struct GameBlockDbo {
    engine::Vec2 index;  // the cell's grid place when saved: x = column 0..6, y = row 0..8
    std::optional<GameUpgradeableItemDbo> itemDbo;
    std::optional<GameFogItemDbo> fogItemDbo;

    // An empty place is stored as null.
    static constexpr auto Fields() {
        using D = GameBlockDbo;
        return std::tuple{engine::Field("index", &D::index), engine::Field("itemDbo", &D::itemDbo),
                          engine::Field("fogItemDbo", &D::fogItemDbo)};
    }
};

}  // namespace Game::Logics::Gameplay
