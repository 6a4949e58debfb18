/*
 * Multiplies colour, state tint and canvas tint, alpha included.
 */
#include "engine/ui/Graphic.h"

namespace engine {

Color Graphic::FinalColor(Color tint) const {
    Color c = color * tint;
    if (_tintSource) c = c * _tintSource->StateTint();
    return c;
}

}  // namespace engine
