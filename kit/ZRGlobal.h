// Process-wide kit settings filled at boot.
#pragma once

#include <memory>

#include "engine/Material.h"

namespace ZRKit {

struct ZRGlobal {
    // The material that greys a disabled button's image; set by the main scene at boot.
    static inline std::shared_ptr<const engine::Material> UIGrayMaterial;
};

}  // namespace ZRKit
