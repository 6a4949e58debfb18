// Layer masks: one bit per layer, 32 layers.
#pragma once

#include <cstdint>

namespace ZRKit {

class LayerMaskEx {
  public:
    // Whether bit `layer` (modulo 32; -1 is layer 31) is set in `mask`.
    static constexpr bool Contains(std::int32_t mask, int layer) {
        return ((static_cast<std::uint32_t>(mask) >> (static_cast<unsigned>(layer) & 31u)) & 1u) !=
               0;
    }
};

}  // namespace ZRKit
