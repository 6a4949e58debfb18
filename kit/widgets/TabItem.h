// One tab of a TabMenu: an object with a button, somewhere under the menu. The menu finds its
// tabs in child order the first time it needs them.
#pragma once

#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "kit/ui/UIObject.h"

namespace ZRKit {

class TabMenu;

class TabItem : public UI::UIObject {
  public:
    // The menu among the parents, found when created (null when there is none).
    engine::Ref<TabMenu> Menu;

    // The button on this object (null when there is none).
    engine::Button* button() const { return gameObject().GetComponent<engine::Button>(); }

    void Awake() override;
};

}  // namespace ZRKit
