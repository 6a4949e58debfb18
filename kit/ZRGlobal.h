// The kit's settings filled at boot, one set per engine (an engine service, so two engines in
// one process keep their own).
//
//   ZRGlobal::UIGrayMaterial() = material;   // the main scene, at boot
#pragma once

#include <memory>

#include "engine/Engine.h"
#include "engine/Material.h"

namespace ZRKit {

struct ZRGlobal {
    explicit ZRGlobal(engine::Engine&) {}

    // The material that greys a disabled button's image in the current engine; set by the main
    // scene at boot (empty before).
    static std::shared_ptr<const engine::Material>& UIGrayMaterial() {
        return engine::Engine::Current().Service<ZRGlobal>()._uiGrayMaterial;
    }

  private:
    std::shared_ptr<const engine::Material> _uiGrayMaterial;
};

}  // namespace ZRKit
