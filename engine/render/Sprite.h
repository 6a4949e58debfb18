// A sprite: a named, shared, read-only image (an emoji glyph, a PNG, a baked shape). Image
// elements draw sprites; the renderer keeps a few resampled copies per sprite, so a sprite
// shown at the same size frame after frame is resampled once and then copied 1:1.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

class Sprite {
  public:
    Sprite(std::string name, Bitmap bitmap);
    // A sprite of `width` x `height` pixels whose pixels `make` makes when they are first asked
    // for (drawn), for images a start may never show: a build lays them out by their size
    // alone. Pixels of another size are resampled to the size announced.
    Sprite(std::string name, int width, int height, std::function<Bitmap()> make);

    const std::string& name() const { return _name; }
    const Bitmap& bitmap() const;
    int width() const { return _width; }
    int height() const { return _height; }

    // The sprite resampled to `width` x `height` pixels once that size has been asked for in
    // kStableFrames frames in a row (an element at rest); null while it is not, as during an
    // animation, when the caller samples the original, so a size that lasts a few frames
    // costs no resampling and no allocation. `frame` counts the caller's frames. A returned
    // copy stays valid until a later frame (the renderer draws a frame's images at its end).
    // A new size is resampled with `resampler` into the storage of the copy it pushes out, so
    // once the copies have grown to the sizes in use (an item breathing between a few sizes)
    // caching allocates nothing. Main thread only.
    const Bitmap* CachedAt(int width, int height, std::uint64_t frame, Resampler& resampler) const;
    static constexpr std::uint64_t kStableFrames = 10;

    // Loads a PNG file; throws std::runtime_error naming the file when it cannot be read.
    static std::shared_ptr<const Sprite> LoadPng(const std::string& path);

  private:
    struct Scaled {
        int width = 0, height = 0;
        std::uint64_t lastUse = 0;
        std::uint64_t lastFrame = 0;
        Bitmap bitmap;
    };
    // A size asked for but not cached yet: the frames it has been seen in a row.
    struct Candidate {
        int width = 0, height = 0;
        std::uint64_t first = 0, last = 0;
    };
    static constexpr std::size_t kMaxScaled = 4;

    std::string _name;
    int _width = 0, _height = 0;
    std::function<Bitmap()> _make;  // empty when the pixels were given
    mutable std::once_flag _made;
    mutable Bitmap _bitmap;
    mutable std::vector<std::unique_ptr<Scaled>> _scaled;
    mutable std::array<Candidate, 4> _candidates{};
    mutable std::uint64_t _uses = 0;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
