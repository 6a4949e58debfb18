// The drawing interface the UI draws through, in canvas points. Two backends implement it on
// the software rasteriser: SoftwareRenderer (offscreen, no display needed, frames saved as
// PNG) and WindowRenderer (an SDL2 window that shows each frame). A frame is
// BeginFrame, any number of draws, EndFrame.
#pragma once

#include <filesystem>

#include "engine/Color.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Rect.h"
#include "engine/render/Shape.h"
#include "engine/render/Sprite.h"
#include "engine/render/Viewport.h"

namespace engine {

class Input;

class Renderer {
  public:
    virtual ~Renderer() = default;

    // Where the canvas sits in the target's pixels (scale and letterbox).
    virtual const Viewport& viewport() const = 0;
    // True for a window (every frame is drawn and shown); false for an offscreen target,
    // which draws only when a frame is asked for.
    virtual bool drawsEveryFrame() const = 0;

    // Starts a frame: the canvas is cleared to `background`, the letterbox bars to `bars`.
    virtual void BeginFrame(Color background, Color bars) = 0;
    // A shape filling `rect`; `grey` draws the luminance only (the grey material).
    virtual void FillShape(const RectF& rect, const ShapeStyle& style, Color tint, bool grey) = 0;
    // A sprite stretched over `rect`, multiplied by `tint`.
    virtual void DrawSprite(const Sprite& sprite, const RectF& rect, Color tint, bool grey) = 0;
    // A bitmap (text) over `rect`; drawn 1:1 when `rect` is its size in target pixels.
    virtual void DrawBitmap(const Bitmap& bitmap, const RectF& rect, Color tint, bool grey) = 0;
    // Restricts drawing to `rect` intersected with the current clip, until the matching PopClip.
    virtual void PushClip(const RectF& rect) = 0;
    virtual void PopClip() = 0;
    // Ends the frame (a window shows it).
    virtual void EndFrame() = 0;

    // False when the last frame showed exactly the picture before it (nothing was redrawn
    // or presented).
    virtual bool lastFrameChanged() const { return true; }
    // The share of the frame's pixels the last frame redrew (0 to 1; rectangles that overlap
    // count twice, held to 1).
    virtual float lastFrameChangedShare() const { return lastFrameChanged() ? 1.0f : 0.0f; }

    // The pixels of the last finished frame, at the target's size.
    virtual const Bitmap& frame() const = 0;
    // Saves the last finished frame as PNG; throws std::runtime_error when it cannot.
    virtual void SaveFrame(const std::filesystem::path& path) const = 0;

    // A backend with a platform window feeds its pointer, key and close events into `input`
    // here, once per frame, before the events are dispatched. Offscreen backends do nothing.
    virtual void PumpEvents(Input& /*input*/) {}
    // Waits up to `seconds` for a platform event (left queued for PumpEvents). False when
    // the backend has no events to wait for, so the caller sleeps instead.
    virtual bool WaitForEvent(double /*seconds*/) { return false; }
};

}  // namespace engine
