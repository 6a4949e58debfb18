// SDL surfaces to Bitmaps. Backend-only header: included by the .cpp files that talk to SDL,
// never by a public header.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/render/Bitmap.h"

namespace engine::sdl {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Any surface, converted to premultiplied RGBA. An allocation failure gives an empty Bitmap.
Bitmap ToBitmap(SDL_Surface& surface);

}  // namespace engine::sdl
