// The frame the bag popup and the item detail panel share: a dim that catches every tap
// behind, a cream window with a soft shadow and border, a title ribbon over its top edge and a
// round close button at its top right corner. The window's content goes under `panel`.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Game::Logics::Gameplay {

struct BagWindow {
    engine::Ref<engine::GameObject> root;   // full screen, under the popup root, inactive
    engine::Ref<engine::GameObject> panel;  // the window, with the popup animation
    engine::Ref<engine::GameObject> window, shadow, border, ribbon;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Button> close;  // object "Panel/BtnClose"
    bool shown = false;                 // opened and not closing

    // Activates the frame in front of the other popups and scales the window in (0.3 s).
    void Open();
    // Scales the window out (0.4 s), then deactivates the frame unless it was opened again.
    // Nothing happens while it is not shown.
    void Close();
};

// Builds the frame named `name` under `parent`, with a window of `size`.
BagWindow BuildBagWindow(engine::GameObject& parent, const std::string& name, engine::Vec2 size);
// Gives the window a new height (the ribbon and close button follow its top edge).
void ResizeBagWindow(const BagWindow& window, float height);
// A section heading: a small accent bar and a bold caption, left aligned at `at`.
engine::Text& BuildSectionHeading(engine::GameObject& parent, const std::string& name,
                                  engine::Vec2 at, float width);

}  // namespace Game::Logics::Gameplay
