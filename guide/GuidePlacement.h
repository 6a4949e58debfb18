// Placing tutorial overlays over things seen on the canvas: converts canvas points (y down) into
// an element's position in its parent.
#pragma once

#include "engine/GameObject.h"
#include "engine/render/Rect.h"

namespace Game::Logics::Guide::GuidePlacement {

// Centres `object` (centred anchors and pivot) on `canvasRect` and gives it that size; false
// when its parent has no size on the canvas.
bool Cover(engine::GameObject& object, const engine::RectF& canvasRect);
// Moves `object`'s pivot to `canvasPoint`.
bool PlaceAt(engine::GameObject& object, engine::Vec2 canvasPoint);

}  // namespace Game::Logics::Guide::GuidePlacement
