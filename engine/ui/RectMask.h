// Clips the drawing and the pointer hits of this object's descendants to its rect (the
// viewport of a scroll list).
#pragma once

#include "engine/Component.h"

namespace engine {

class RectMask : public Component {
  public:
    UiRole uiRole() const override { return UiRole::RectMask; }
};

}  // namespace engine
