// The window backend: an SDL2 window (resizable, HiDPI-aware) that shows the canvas
// letterboxed. Frames are drawn by the software rasteriser at the window's real pixel size,
// so text is rasterised for the screen's density, then shown. The window's mouse is the
// finger; Esc and the close button go to the Input queue.
//
// A frame reaches the screen one of two ways, chosen when the window opens (an SDL window
// cannot use both). Through the window's surface (X11's shared memory, Windows' bitmap): only
// the rectangles that changed are converted into it and shown, so a small change costs little
// even where the system would redraw a whole GL window in software. Through an SDL renderer
// (a streaming texture drawn whole, with vsync) where no surface is offered, where the surface
// would be coarser than the screen's pixels (HiDPI), or when SDL_FRAMEBUFFER_ACCELERATION asks
// for the GPU.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/RasterRenderer.h"

namespace engine {

struct WindowOptions {
    std::string title = "merge-rooms";
    int width = 450;  // window size in screen points (default 450 x 800)
    int height = 800;
    bool vsync = true;    // a renderer's present waits for the display's refresh
    bool surface = true;  // present through the window's surface where SDL offers one
};

class WindowRenderer : public RasterRenderer {
  public:
    // Opens the window. Throws std::runtime_error with the reason when it cannot: SDL's, or
    // "no display found" when only a driver that shows nothing is left (SDL_VIDEODRIVER
    // still selects those on purpose, as tests do).
    explicit WindowRenderer(WindowOptions options = {});
    ~WindowRenderer() override;
    WindowRenderer(const WindowRenderer&) = delete;
    WindowRenderer& operator=(const WindowRenderer&) = delete;

    bool drawsEveryFrame() const override { return true; }
    void BeginFrame(Color background, Color bars) override;
    void PumpEvents(Input& input) override;
    bool WaitForEvent(double seconds) override;

    // The window's size in screen points and in pixels (larger on HiDPI screens).
    int windowWidth() const;
    int windowHeight() const;
    // Reads back what the window shows now (the last presented frame, as SDL holds it).
    Bitmap ReadBack() const;
    // Whether frames go through the window's surface (else through an SDL renderer).
    bool presentsThroughSurface() const;

  private:
    void Present(const Bitmap& frame, const std::vector<IRect>& changed) override;
    void RefreshSize();
    void PresentToSurface(const Bitmap& frame, const std::vector<IRect>& changed, bool whole);
    void PresentToRenderer(const Bitmap& frame, const std::vector<IRect>& changed, bool whole);

    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
