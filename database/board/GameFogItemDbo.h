// The saved form of a fog cover: the animation its look was playing and whether it clears in
// one step and opens its neighbours.
#pragma once

#include <string>
#include <tuple>

#include "database/board/GameBlockItemDbo.h"
#include "engine/save/RecordFields.h"

namespace Game::Logics::Gameplay {

struct GameFogItemDbo : GameBlockItemDbo {
    GameFogItemDbo() { typeOrId = "GameFog"; }

    std::string fogStatus = "SetFullFog";  // the animation name playing on track 0
    bool isUnlockAll = false;

    static constexpr auto Fields() {
        using D = GameFogItemDbo;
        return std::tuple{engine::Field("typeOrId", &D::typeOrId),
                          engine::Field("fogStatus", &D::fogStatus),
                          engine::Field("isUnlockAll", &D::isUnlockAll)};
    }
};

}  // namespace Game::Logics::Gameplay
