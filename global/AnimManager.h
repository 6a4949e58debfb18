// Starts the reward animations (see AnimGettingProp) and makes their icons.
#pragma once

#include <string>

#include "global/AnimGettingProp.h"

namespace Game::Logics::Global {

class AnimManager {
  public:
    // A fly-in of 8 copies of `prefab` from `startPos` (world, popup root's canvas) to the
    // status bar counter of `propType`; configure it, then Start().
    static AnimGettingProp PlayGettingProp(Gameplay::PropType propType, PropIconFactory prefab,
                                           engine::Vec3 startPos);
    // An icon of the UI atlas sprite `spriteName`, `size` canvas units tall.
    static PropIconFactory AtlasIcon(std::string spriteName, float size = 64);
    // The currency icon of `type` ("icon_gold", "icon_diamond", "icon_energy", "icon_exp").
    static PropIconFactory Icon(Gameplay::PropType type, float size = 64);
};

}  // namespace Game::Logics::Global
