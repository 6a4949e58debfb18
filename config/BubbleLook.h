// The bubble drawn over a temporary duplicate (the template "P_ItemEffectBubble"), read from
// assets/items/effects/P_ItemEffectBubble.json. Sizes are canvas units; colours "#RRGGBBAA".
#pragma once

#include "engine/Color.h"

namespace Game::Logics::Gameplay {

struct BubbleLook {
    float size = 104;                           // the bubble's diameter, around the item
    engine::Color fill{0.75f, 0.9f, 1, 0.27f};  // the soap film
    engine::Color rim{1, 1, 1, 0.85f};
    float rimWidth = 4;
    engine::Color shine{1, 1, 1, 0.75f};  // the highlight at the upper left
    float shineSize = 22;
};

}  // namespace Game::Logics::Gameplay
