// The frame every hall popup shares: a dim that catches taps behind it, a cream window with a
// soft shadow, a title ribbon showing a term, and a round close button at its top-right corner.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"

namespace Game::Logics::Hall {

struct PopupWindow {
    engine::GameObject& root;     // the full-screen dim (the popup component goes here)
    engine::GameObject& panel;    // the window, scaled in and out
    engine::Button& closeButton;  // "Panel/BtnClose"
};

// Builds the frame under `parent`, named `name`, with a window of `size` and the title term.
PopupWindow BuildPopupWindow(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                             const std::string& titleKey);

}  // namespace Game::Logics::Hall
