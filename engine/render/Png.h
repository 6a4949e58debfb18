// PNG files in and out of Bitmaps (SDL2_image underneath, loaded when first used).
#pragma once

#include <filesystem>

#include "engine/render/Bitmap.h"

namespace engine::png {

// Writes `bitmap` as a PNG at `path`, creating its folder. Throws std::runtime_error with the
// path and the reason when it cannot.
void Save(const Bitmap& bitmap, const std::filesystem::path& path);

// Reads a PNG (or any format SDL2_image knows) into a premultiplied Bitmap. Throws
// std::runtime_error with the path and the reason when it cannot.
Bitmap Load(const std::filesystem::path& path);

}  // namespace engine::png
