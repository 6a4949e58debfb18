// The veto record a tab menu hands to its OnPreSelectTab listeners before it changes tab: a
// listener sets CanSelect false to keep the current tab.
#pragma once

namespace ZRKit {

struct TabItemCheckker {
    bool CanSelect = true;  // false: the click does not change the tab
    int CurrentIndex = -1;  // the position of the clicked tab
};

}  // namespace ZRKit
