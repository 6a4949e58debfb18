// A named drawing material. The only one the game uses is the grey material that desaturates
// a disabled button's image.
#pragma once

#include <string>

namespace engine {

struct Material {
    std::string name;
    bool grayscale = false;  // draw the image's luminance only
};

}  // namespace engine
