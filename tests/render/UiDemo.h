// A sample screen built from the UI elements: a gradient background, a status bar of
// currency pills, a grid of emoji items on rounded cells, a toast, and a popup (dimmed
// backdrop, shadowed panel, ribbon title, wrapped text with emoji, reward tiles, a button and a
// close button). Tests use it to look at real pixels; it also shows how screens are built.
#pragma once

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::ui {

struct UiDemo {
    GameObject* canvas = nullptr;       // "DemoCanvas" (sorting 0)
    GameObject* popupCanvas = nullptr;  // "DemoPopups" (sorting 10)
    GameObject* popup = nullptr;        // "DemoPopups/Popup"
    Button* claim = nullptr;            // "DemoPopups/Popup/Claim"
    Button* close = nullptr;            // "DemoPopups/Popup/Close"
    Text* title = nullptr;
    CanvasGroup* toast = nullptr;  // "DemoCanvas/Toast"
    Image* firstCell = nullptr;    // "DemoCanvas/Board/Cell0"
    int claims = 0;                // Claim clicks
};

// Builds the demo in the scene being built (else the active scene). The returned pointers
// stay valid while the objects live; the click counter lives in the returned object's
// owner: keep it alive as long as the scene (a std::unique_ptr is simplest).
std::unique_ptr<UiDemo> BuildUiDemo();

}  // namespace engine::ui
