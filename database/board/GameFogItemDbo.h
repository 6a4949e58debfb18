// The saved form of a fog cover: the animation its look was playing and whether it clears in
// one step and opens its neighbours.
#pragma once

#include <string>

#include "database/board/GameBlockItemDbo.h"
#include "engine/Json.h"

namespace Game::Logics::Gameplay {

struct GameFogItemDbo : GameBlockItemDbo {
    GameFogItemDbo() { typeOrId = "GameFog"; }

    std::string fogStatus = "SetFullFog";  // the animation name playing on track 0
    bool isUnlockAll = false;

    engine::Json ToJson() const;
    static GameFogItemDbo FromJson(const engine::JsonIn& in);
};

}  // namespace Game::Logics::Gameplay
