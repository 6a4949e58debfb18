// One-line looks for buttons: greyed (the grey material, not interactable) and back to normal.
#pragma once

#include "engine/ui/Button.h"

namespace ZRKit::Ext {

class UIButtonEx {
  public:
    // The button's image gets ZRGlobal::UIGrayMaterial() and the button stops taking taps.
    static void SetGrayMaterial(engine::Button& button);
    // The image's material is cleared and the button takes taps again.
    static void SetDefaultMaterial(engine::Button& button);
};

}  // namespace ZRKit::Ext
