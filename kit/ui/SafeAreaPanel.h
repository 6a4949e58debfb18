// A panel that fits itself to the device's safe area (the part of the screen under no notch or
// rounded corner) when it is created. On the desktop that is the whole screen.
#pragma once

#include "kit/ui/UIObject.h"

namespace ZRKit::UI {

class SafeAreaPanel : public UIObject {
  public:
    void Awake() override;
};

}  // namespace ZRKit::UI
