// One-line scrolling of a list to its ends.
#pragma once

#include "engine/ui/ScrollList.h"

namespace ZRKit::Ext {

class UIScrollRectEx {
  public:
    // Shows the top end: normalised position (0, 1).
    static void ScrollToTop(engine::ScrollList& list) { list.SetNormalizedPosition({0, 1}); }
    // Shows the bottom end: normalised position (0, 0).
    static void ScrollToBottom(engine::ScrollList& list) { list.SetNormalizedPosition({0, 0}); }
};

}  // namespace ZRKit::Ext
