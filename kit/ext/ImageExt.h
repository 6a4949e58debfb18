// One-line looks for a bare image: greyed or normal (interactivity is not touched).
#pragma once

#include <memory>

#include "engine/Material.h"
#include "engine/ui/Graphic.h"

namespace ZRKit::Ext {

class ImageExt {
  public:
    // The graphic gets ZRGlobal::UIGrayMaterial().
    static void SetGrayMaterial(engine::Graphic& image);
    // The graphic's material is cleared (the default look).
    static void SetDefaultMaterial(engine::Graphic& image);
    // ZRGlobal::UIGrayMaterial(), or a desaturating material of the kit's own when boot has not
    // set one, so greying never silently does nothing.
    static std::shared_ptr<const engine::Material> GrayMaterial();
};

}  // namespace ZRKit::Ext
