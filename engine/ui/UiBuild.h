// One-line builders for UI elements, for tests, demos and quick screens: each adds a child
// object with a rect and the component(s), and returns the main component.
//
//   Canvas& canvas = ui::AddCanvas("Canvas", 0);
//   Image& panel = ui::Panel(canvas.gameObject(), "Panel", {560, 400}, {}, kCream, 28);
//   Button& ok = ui::TextButton(panel.gameObject(), "Ok", "确定", {240, 88}, {0, -120}, kGreen);
#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Vec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::ui {

// A root object with an overlay Canvas of `sortingOrder`, in the scene being built (else the
// active one).
Canvas& AddCanvas(std::string name, int sortingOrder = 0);
// A child with a rect of `size` at `position` (from the parent's centre).
GameObject& Element(GameObject& parent, std::string name, Vec2 size, Vec2 position = {});
// A child that fills its parent (anchors at the corners).
GameObject& Stretched(GameObject& parent, std::string name);
// A rounded rectangle (radius 0: a plain one).
Image& Panel(GameObject& parent, std::string name, Vec2 size, Vec2 position, Color color,
             float radius = 0);
// A text in a rect of `size`, centred unless the caller changes `alignment`.
Text& Label(GameObject& parent, std::string name, std::string text, float fontSize, Color color,
            Vec2 size, Vec2 position = {});
// An emoji drawn as a sprite `size` tall.
Image& Emoji(GameObject& parent, std::string name, std::string_view emoji, float size,
             Vec2 position = {});
// A rounded button with a centred white label (the label's object is named "Label").
Button& TextButton(GameObject& parent, std::string name, std::string text, Vec2 size, Vec2 position,
                   Color color);

}  // namespace engine::ui
