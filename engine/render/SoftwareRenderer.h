// The offscreen backend: draws into memory, needs no display, and saves any frame as PNG.
// By default the target is the canvas at scale 1 (720 x 1280 pixels); other sizes letterbox
// the canvas like a window of that size would.
#pragma once

#include "engine/render/RasterRenderer.h"

namespace engine {

class SoftwareRenderer : public RasterRenderer {
  public:
    explicit SoftwareRenderer(int pixelWidth = static_cast<int>(kCanvasSize.x),
                              int pixelHeight = static_cast<int>(kCanvasSize.y));

    // Frames are drawn only when asked for (a screenshot), never on their own.
    bool drawsEveryFrame() const override { return false; }
    // Changes the target's size for the next frame.
    void Resize(int pixelWidth, int pixelHeight) { SetTargetSize(pixelWidth, pixelHeight); }
};

}  // namespace engine
