/*
 * Greys a graphic by swapping in a shared material; resetting the pointer undoes it.
 */
#include "kit/ext/ImageExt.h"

#include "kit/ZRGlobal.h"

namespace ZRKit::Ext {

std::shared_ptr<const engine::Material> ImageExt::GrayMaterial() {
    if (ZRGlobal::UIGrayMaterial()) return ZRGlobal::UIGrayMaterial();
    // Built once, on the first call with no global material set; one set later still wins.
    static const auto fallback =
        std::make_shared<const engine::Material>(engine::Material{"UIGray", true});
    return fallback;
}

void ImageExt::SetGrayMaterial(engine::Graphic& image) {
    image.material = GrayMaterial();
}

void ImageExt::SetDefaultMaterial(engine::Graphic& image) {
    image.material.reset();
}

}  // namespace ZRKit::Ext
