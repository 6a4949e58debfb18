/*
 * Starts the menu search at the parent; an object without one leaves Menu unset.
 */
#include "kit/widgets/TabItem.h"

#include "kit/widgets/TabMenu.h"

namespace ZRKit {

void TabItem::Awake() {
    if (engine::GameObject* parent = gameObject().parent())
        Menu = engine::Ref<TabMenu>(parent->GetComponentInParent<TabMenu>());
}

}  // namespace ZRKit
