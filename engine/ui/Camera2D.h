// A 2D camera: which world point is at the centre of the canvas and how much it is magnified.
// A Canvas in World mode is seen through one (the map); overlay canvases use the identity
// view: world (0, 0) at the canvas centre, one world unit per canvas point, y up.
#pragma once

#include "engine/Component.h"
#include "engine/Vec.h"
#include "engine/render/Viewport.h"

namespace engine {

// The mapping itself, as a value.
struct View2D {
    Vec2 position;   // world point at the canvas centre
    float zoom = 1;  // canvas points per world unit (2: everything twice as large)
    Vec2 canvas = kCanvasSize;

    // World (y up) to canvas point (y down), and back.
    Vec2 WorldToCanvas(Vec2 world) const {
        return {(world.x - position.x) * zoom + canvas.x * 0.5f,
                canvas.y * 0.5f - (world.y - position.y) * zoom};
    }
    Vec2 CanvasToWorld(Vec2 p) const {
        float z = zoom == 0 ? 1 : zoom;
        return {(p.x - canvas.x * 0.5f) / z + position.x, (canvas.y * 0.5f - p.y) / z + position.y};
    }
};

class Camera2D : public Component {
  public:
    Vec2 position;          // world point at the canvas centre
    float zoom = 1;         // canvas points per world unit
    float minZoom = 0.25f;  // SetZoom clamps to [minZoom, maxZoom]
    float maxZoom = 4;

    void SetZoom(float z);
    View2D view() const { return {position, zoom, kCanvasSize}; }
    Vec2 WorldToCanvas(Vec2 world) const { return view().WorldToCanvas(world); }
    Vec2 CanvasToWorld(Vec2 canvasPoint) const { return view().CanvasToWorld(canvasPoint); }
};

}  // namespace engine
