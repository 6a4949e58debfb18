// A currency description: gold, diamonds, energy or experience, with its looks and term keys.
// Loaded from assets/config/props/<id>.json; rewards name it by id.
#pragma once

#include <string>

#include "config/ConfigEnums.h"

namespace Game::Logics::Gameplay {

struct GameProp {
    std::string id;
    std::string icon;      // small look (an emoji or a sprite name of the UI atlas)
    std::string iconBig;   // large look
    std::string shopIcon;  // look in the shop
    PropType type = PropType::Gold;
    std::string propName;  // term key
    std::string propDesc;  // term key

    std::string file;  // for messages
};

}  // namespace Game::Logics::Gameplay
