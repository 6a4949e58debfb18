#include "engine/ui/Graphic.h"

namespace engine {

Color Graphic::FinalColor(Color tint) const {
    Color c = color * tint;
    if (tintSource_) c = c * tintSource_->StateTint();
    return c;
}

}  // namespace engine
