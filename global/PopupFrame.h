// The frame every popup is built in: a dim that catches every tap behind, a window with a
// shadow and border, a title ribbon over its top edge and a round close button at its top
// right corner. `PopupFrameLook` says how one popup's frame differs from another's; the
// popup's content goes under `panel`, the object that scales in and out.
//
//   PopupFrame f = BuildPopupFrame(popupRoot, "GameInventory", {.size = {640, 520},
//                                                               .titleKey = "bag.title"});
//   f.close->onClick.AddListener(...);  f.Open();
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::Logics::Global {

enum class PopupShadow {
    Deep,  // the theme's shadow, dropped further and blurred more (the window floats high)
    Soft,  // the theme's shadow as it is
    Flat,  // a sharp plate under the window's bottom edge
};

enum class PopupClose {
    None,
    Accent,  // "BtnClose": the accent gradient with a white rim and cross
    Red,     // "BtnClose": red with a white rim and an outlined cross ("X")
    Plain,   // "Close": a red disc with a white cross ("Label"), no press animation
};

// The defaults are the bag's frame; each popup names only where it differs.
struct PopupFrameLook {
    engine::Vec2 size;
    std::string panelName = "Panel";  // the object that scales in and out
    float lift = 0;                   // the window's height above the screen's middle
    float radius = 0;                 // of the window's corners; 0: the theme's large radius
    bool windowGradient = false;      // the window fades down into the theme's second panel colour
    std::string titleKey;  // the term on the ribbon; empty: the popup sets the title itself
    engine::Vec2 ribbonSize{320, 76};
    float ribbonDrop = 4;     // the ribbon's middle this much below the window's top edge
    float titleBoost = 2;     // points over the theme's heading size
    float titleOutline = 3;   // in the accent's dark shade
    float titleInset = 24;    // the title is this much narrower than the ribbon
    bool titleWraps = false;  // a long title breaks into lines (else it stays on one)
    float titleShrink = 1;    // a long title is drawn down to this share of its size
    PopupShadow shadow = PopupShadow::Deep;
    bool ribbonShadow = false;  // the ribbon casts the window's kind of shadow
    bool border = true;         // a thin line inside the window's edge
    PopupClose close = PopupClose::Accent;
    float closeInset = 26;     // from the window's top and right edges to the button's middle
    bool hideByScale = false;  // built active at scale 0 (else inactive at full scale)
};

struct PopupFrame {
    engine::Ref<engine::GameObject> root;   // full screen, the dim, under the popup root
    engine::Ref<engine::GameObject> panel;  // the window, with the popup animation
    engine::Ref<engine::GameObject> window, shadow, border, ribbon, ribbonShadow;
    engine::Ref<engine::Image> dim;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Button> close;  // null without a close button
    float closeInset = 0, ribbonDrop = 0;
    bool shown = false;  // opened and not closing

    // Activates the frame in front of the other popups and scales the window in (0.3 s).
    void Open();
    // Scales the window out (0.4 s), then deactivates the frame unless it was opened again.
    // Nothing happens while it is not shown.
    void Close();
};

// Builds the frame named `name` under `parent`.
PopupFrame BuildPopupFrame(engine::GameObject& parent, const std::string& name,
                           const PopupFrameLook& look);
// Gives the window a new height (the ribbon and close button follow its top edge).
void ResizePopupFrame(const PopupFrame& frame, float height);

}  // namespace Game::Logics::Global
