// The Renderer on the software rasteriser: draws a frame into a Bitmap of the target's pixel
// size through a letterbox Viewport. The offscreen and the window backends both derive from
// it, so a screenshot and the window show the very same pixels.
#pragma once

#include <cstdint>

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class RasterRenderer : public Renderer {
  public:
    const Viewport& viewport() const override { return viewport_; }
    void BeginFrame(Color background, Color bars) override;
    void FillShape(const RectF& rect, const ShapeStyle& style, Color tint, bool grey) override;
    void DrawSprite(const Sprite& sprite, const RectF& rect, Color tint, bool grey) override;
    void DrawBitmap(const Bitmap& bitmap, const RectF& rect, Color tint, bool grey) override;
    void PushClip(const RectF& rect) override;
    void PopClip() override;
    void EndFrame() override;
    const Bitmap& frame() const override { return frame_; }
    void SaveFrame(const std::filesystem::path& path) const override;

    // Draws reaching the rasteriser since the frame began (culled ones not counted).
    int drawCount() const { return draws_; }

  protected:
    // Sets the target size; takes effect at the next BeginFrame.
    void SetTargetSize(int pixelWidth, int pixelHeight);
    // The frame being drawn (valid between BeginFrame and EndFrame).
    Bitmap& target() { return target_; }
    // Called by EndFrame after the frame is complete.
    virtual void Present(const Bitmap& /*frame*/) {}

  private:
    RectF ToPixels(const RectF& canvasRect) const { return viewport_.CanvasToPixel(canvasRect); }
    bool Culled(const RectF& pixelRect) const;

    Viewport viewport_;
    Bitmap target_;  // drawn into
    Bitmap frame_;   // the last finished frame
    std::vector<IRect> clips_;
    int draws_ = 0;
    std::uint64_t frames_ = 0;  // frames begun (sprites cache the sizes that stay)
};

}  // namespace engine
