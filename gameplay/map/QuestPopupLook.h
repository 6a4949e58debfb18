// The frame of the quest popups (the quest detail and the to-do list): a flat shadow, no
// border, a wide ribbon whose title may break into lines, and the plain red close button
// ("Panel/Close").
#pragma once

#include "global/PopupFrame.h"

namespace Game::Logics::Gameplay {

inline Global::PopupFrameLook QuestPopupLook(engine::Vec2 size, float lift, engine::Vec2 ribbon) {
    return {.size = size,
            .lift = lift,
            .ribbonSize = ribbon,
            .titleBoost = 4,
            .titleInset = 20,
            .titleWraps = true,
            .shadow = Global::PopupShadow::Flat,
            .border = false,
            .close = Global::PopupClose::Plain,
            .closeInset = 20};
}

}  // namespace Game::Logics::Gameplay
