// Fits its object to the device's safe area (Display::safeArea), before each frame: the
// anchors become the safe area as fractions of the screen, so the object covers exactly that
// part of its parent (the whole canvas on the desktop).
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/render/Rect.h"
#include "engine/ui/LayoutController.h"

namespace engine {

class SafeArea : public LayoutComponent {
  public:
    void LayoutSelf() override;

    // Sets `object`'s anchors to cover `area` (bottom-left origin, y up) of a screen of
    // `screenSize`, with no extra size or offset.
    static void Apply(GameObject& object, const RectF& area, Vec2 screenSize);
};

}  // namespace engine
