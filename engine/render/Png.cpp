#include "engine/render/Png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/platform/SharedLibrary.h"
#include "engine/render/SdlSurface.h"

namespace engine::png {
namespace {

// SDL_image, loaded when a picture is first read or written (a screenshot) rather than with
// the program: with the formats it links it is some 11 shared libraries a start never uses.
constexpr const char* kImageLibrary = "libSDL2_image-2.0.so.0";

}  // namespace

void Save(const Bitmap& bitmap, const std::filesystem::path& path) {
    if (bitmap.empty())
        throw std::runtime_error("cannot write \"" + path.string() + "\": the image is empty");
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) throw std::runtime_error("cannot write \"" + path.string() + "\": " + ec.message());
    // PNG wants straight alpha: convert a copy (frames are opaque, so this is exact).
    std::vector<std::uint32_t> straight(static_cast<std::size_t>(bitmap.width()) * bitmap.height());
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            Rgba8 c = pixel::Unpremultiply(bitmap.raw(x, y));
            straight[static_cast<std::size_t>(y) * bitmap.width() + x] =
                pixel::Pack(c.r, c.g, c.b, c.a);
        }
    sdl::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), bitmap.width(), bitmap.height(), 32,
                                           bitmap.width() * 4, SDL_PIXELFORMAT_ABGR8888));
    if (!surface)
        throw std::runtime_error("cannot write \"" + path.string() + "\": " + SDL_GetError());
    SharedLibrary image(kImageLibrary);
    decltype(&IMG_SavePNG) save = nullptr;
    if (!image.Find(save, "IMG_SavePNG"))
        throw std::runtime_error("cannot write \"" + path.string() + "\": " + image.error());
    if (save(surface.get(), path.string().c_str()) != 0)
        throw std::runtime_error("cannot write \"" + path.string() + "\": " + IMG_GetError());
}

Bitmap Load(const std::filesystem::path& path) {
    SharedLibrary image(kImageLibrary);
    decltype(&IMG_Load) load = nullptr;
    if (!image.Find(load, "IMG_Load"))
        throw std::runtime_error("cannot read image \"" + path.string() + "\": " + image.error());
    sdl::SurfacePtr surface(load(path.string().c_str()));
    if (!surface)
        throw std::runtime_error("cannot read image \"" + path.string() + "\": " + IMG_GetError());
    return sdl::ToBitmap(*surface);
}

}  // namespace engine::png
