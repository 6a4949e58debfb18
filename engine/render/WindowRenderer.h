// The window backend: an SDL2 window (resizable, HiDPI-aware, vsync) that shows the canvas
// letterboxed. Frames are drawn by the software rasteriser at the window's real pixel size,
// so text is rasterised for the screen's density, then shown. The window's mouse is the
// finger; Esc and the close button go to the Input queue.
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
    bool vsync = true;  // present waits for the display's refresh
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
    // Reads back what the window shows now (the last presented frame, as SDL draws it).
    Bitmap ReadBack() const;

  private:
    void Present(const Bitmap& frame, const std::vector<IRect>& changed) override;
    void RefreshSize();

    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
