// Where the cats go: a random quest spot of a cat's room that has a watch point (whatever its
// quests' state). The map (GameMapManager) answers through the port Context::Of<CatSpots>(),
// which the wiring connects; with nothing connected a cat walks to free points of its floor.
//
//   if (CatSpots* spots = Global::Context::Of<CatSpots>().Get()) spot = spots->RandomSpotFor(cat);
#pragma once

#include <optional>

#include "engine/Vec.h"

namespace Game::Logics::Gameplay {

class GameCharacter;

// Where a cat goes at a quest spot: the watch point (in the cat's parent's space) and the
// marker it turns to.
struct CatSpot {
    engine::Vec2 watchPoint;
    engine::Vec2 marker;
};

class CatSpots {
  public:
    virtual ~CatSpots() = default;
    // A random quest spot of `cat`'s room with a watch point; none when the room has none.
    virtual std::optional<CatSpot> RandomSpotFor(const GameCharacter& cat) = 0;
};

}  // namespace Game::Logics::Gameplay
