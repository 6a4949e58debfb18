// The Renderer on the software rasteriser: draws a frame into a Bitmap of the target's pixel
// size through a letterbox Viewport. The offscreen and the window backends both derive from
// it, so a screenshot and the window show the very same pixels.
//
// Only what changed is redrawn. The draws of a frame are recorded and compared with the
// last frame's at EndFrame (see DrawList); the kept frame is redrawn inside the rectangles
// where a draw appeared, went, moved or changed (colour, clip, image content), with every
// draw of the frame clipped to them, so the result is the full redraw's, pixel for pixel. A
// frame that draws what the last one drew touches no pixel.
#pragma once

#include <cstdint>

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

class RasterRenderer : public Renderer {
  public:
    const Viewport& viewport() const override { return _viewport; }
    void BeginFrame(Color background, Color bars) override;
    void FillShape(const RectF& rect, const ShapeStyle& style, Color tint, bool grey) override;
    void DrawSprite(const Sprite& sprite, const RectF& rect, Color tint, bool grey) override;
    void DrawBitmap(const Bitmap& bitmap, const RectF& rect, Color tint, bool grey) override;
    void PushClip(const RectF& rect) override;
    void PopClip() override;
    void EndFrame() override;
    const Bitmap& frame() const override { return _frame; }
    void SaveFrame(const std::filesystem::path& path) const override;
    bool lastFrameChanged() const override { return !_changed.empty(); }
    float lastFrameChangedShare() const override;

    // Draws reaching the rasteriser since the frame began (culled ones not counted).
    int drawCount() const { return _draws; }
    // The pixel rectangles the last frame redrew (none when it showed the previous picture).
    const std::vector<IRect>& changed() const { return _changed; }
    // Redraws every frame whole (the reference the partial redraw is checked against).
    void SetFullRedraw(bool full) { _fullRedraw = full; }

  protected:
    // Sets the target size; takes effect at the next BeginFrame.
    void SetTargetSize(int pixelWidth, int pixelHeight);
    // Called by EndFrame after the frame is complete; `changed` are the rectangles redrawn.
    virtual void Present(const Bitmap& /*frame*/, const std::vector<IRect>& /*changed*/) {}

  private:
    RectF ToPixels(const RectF& canvasRect) const { return _viewport.CanvasToPixel(canvasRect); }
    bool Culled(const RectF& pixelRect) const;
    void Redraw(const IRect& area);

    Viewport _viewport;
    Bitmap _frame;  // the last finished frame, kept and redrawn where it changes
    DrawList _current, _previous;
    std::vector<IRect> _clips;
    std::vector<IRect> _changed;
    Color _background, _bars;
    bool _kept = false;  // _frame holds a finished frame of the viewport's size
    bool _fullRedraw = false;
    int _draws = 0;
    std::uint64_t _frames = 0;  // frames begun (sprites cache the sizes that stay)
    Resampler _resampler;       // the sprites' cached sizes are made with its buffers
};

}  // namespace engine
