// Base of the kit's UI components: a Destroy that returns pooled objects to the "UI" pool
// instead of destroying them, and fitting a panel to a rectangle of the screen.
#pragma once

#include "engine/render/Rect.h"
#include "kit/ZRBehavior.h"

namespace ZRKit::UI {

class UIObject : public ZRBehavior {
  public:
    // An object that came from the "UI" pool goes back to it at once; any other is destroyed
    // at the end of the frame.
    using ZRBehavior::Destroy;
    void Destroy() override;
    // Sets this object's anchors so that it covers `rect` (canvas points, origin bottom-left,
    // y up) of the screen, and logs the new area.
    void ApplySafeArea(const engine::RectF& rect);
};

}  // namespace ZRKit::UI
