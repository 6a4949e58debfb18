// Whether two bitmaps have the same size and the very same premultiplied pixels.
#pragma once

#include "engine/render/Bitmap.h"

namespace testsupport {

inline bool SamePixels(const engine::Bitmap& a, const engine::Bitmap& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.raw(x, y) != b.raw(x, y)) return false;
    return true;
}

}  // namespace testsupport
