/*
 * Converts an SDL surface to one fixed 32-bit layout, then copies it row by row, multiplying
 * colour by alpha.
 */
#include "engine/render/SdlSurface.h"

namespace engine::sdl {

Bitmap ToBitmap(SDL_Surface& surface) {
    SurfacePtr converted(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ABGR8888, 0));
    if (!converted) return {};
    Bitmap out(converted->w, converted->h);
    if (SDL_MUSTLOCK(converted.get())) SDL_LockSurface(converted.get());
    for (int y = 0; y < converted->h; ++y) {
        // Pitch counts bytes and may exceed four times the width, so the row offset is added
        // before the cast.
        auto* src = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(converted->pixels) + y * converted->pitch);
        std::uint32_t* dst = out.row(y);
        for (int x = 0; x < converted->w; ++x) {
            std::uint32_t p = src[x];
            std::uint32_t a = pixel::A(p);
            // Opaque pixels need no scaling; at alpha 128, a red of 255 becomes 128.
            dst[x] = a == 255
                         ? p
                         : pixel::Pack(pixel::Mul255(pixel::R(p), a), pixel::Mul255(pixel::G(p), a),
                                       pixel::Mul255(pixel::B(p), a), a);
        }
    }
    if (SDL_MUSTLOCK(converted.get())) SDL_UnlockSurface(converted.get());
    return out;
}

}  // namespace engine::sdl
