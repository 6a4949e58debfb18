// The draws of one frame as the rasteriser will run them (pixel rects, clips, scaled shape
// styles, the exact image drawn), and the comparison of two frames' lists: the pixel
// rectangles where the pictures may differ.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Rect.h"
#include "engine/render/Shape.h"

namespace engine {

struct DrawCommand {
    const Bitmap* image = nullptr;  // null: a shape
    std::uint64_t stamp = 0;        // the image's content
    RectF rect;                     // target pixels
    IRect clip;
    IRect bounds;  // every pixel the draw may touch (inside the clip)
    ShapeStyle style;
    Color tint;
    bool grey = false;

    bool operator==(const DrawCommand& o) const;
    std::uint64_t Hash() const;
};

class DrawList {
  public:
    void Clear() { _commands.clear(); }
    void Add(const DrawCommand& command) { _commands.push_back(command); }
    const std::vector<DrawCommand>& commands() const { return _commands; }

    // Adds to `out` the rectangles (merged, at most kMaxRects) outside which drawing `next`
    // gives the same pixels as drawing `previous`. Draws both lists share in the same order
    // are unchanged; every other draw marks its bounds in the frame it belongs to.
    static void Changed(const DrawList& previous, const DrawList& next, std::vector<IRect>& out);
    static constexpr std::size_t kMaxRects = 32;

  private:
    std::vector<DrawCommand> _commands;
    // Scratch of Changed, kept so that comparing frames allocates nothing once warm.
    mutable std::vector<std::pair<std::uint64_t, std::uint32_t>> _index;
};

// Adds `r` to the rectangles in `rects`, merging it with those it overlaps or nearly
// touches; when more than `max` remain, the two whose union grows least are joined.
void AddMerged(std::vector<IRect>& rects, IRect r, std::size_t max);

}  // namespace engine
