// Tells the layout groups how to treat one child: leave it out, or give it a preferred size
// instead of its rect's (negative: use the rect, or the text's own size for a Text).
#pragma once

#include "engine/Component.h"

namespace engine {

class LayoutElement : public Component {
  public:
    UiRole uiRole() const override { return UiRole::LayoutElement; }
    bool ignoreLayout = false;
    float preferredWidth = -1;
    float preferredHeight = -1;
};

}  // namespace engine
