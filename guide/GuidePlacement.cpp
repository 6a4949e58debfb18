/*
 * Converts canvas coordinates into a parent's own units, so an overlay can be laid over something
 * elsewhere on the canvas. Both functions return false before changing the object when the parent
 * is missing or has no size.
 */
#include "guide/GuidePlacement.h"

#include "engine/Engine.h"
#include "engine/ui/UiSystem.h"

namespace Game::Logics::Guide::GuidePlacement {

namespace {

// Canvas points per unit of `object`'s parent on each axis, and the parent's canvas rect.
bool ParentScale(const engine::GameObject& object, engine::Vec2& k, engine::RectF& within) {
    engine::GameObject* parent = object.parent();
    if (!parent) return false;
    within = engine::Engine::Current().Service<engine::UiSystem>().CanvasRectOf(*parent);
    engine::Vec2 size = parent->RectSize();
    // Guards the divisions here and those by k in the callers.
    if (size.x <= 0 || size.y <= 0 || within.w <= 0 || within.h <= 0) return false;
    k = {within.w / size.x, within.h / size.y};
    return true;
}

}  // namespace

// For a parent of 100 by 50 units shown at 0, 0 as 200 by 100 canvas points, k is 2 on both axes,
// and canvas point 150, 25 becomes local 25, 12.5.
bool PlaceAt(engine::GameObject& object, engine::Vec2 canvasPoint) {
    engine::Vec2 k;
    engine::RectF within;
    if (!ParentScale(object, k, within)) return false;
    object.rect.anchorMin = object.rect.anchorMax = {0.5f, 0.5f};
    // Canvas y grows downwards; the element's y grows upwards.
    object.transform.localPosition = {(canvasPoint.x - within.center().x) / k.x,
                                      (within.center().y - canvasPoint.y) / k.y, 0};
    return true;
}

// The pivot is centred so that PlaceAt can aim at the rectangle's centre, and the scale is reset
// because the size is worked out for a scale of 1.
bool Cover(engine::GameObject& object, const engine::RectF& canvasRect) {
    engine::Vec2 k;
    engine::RectF within;
    if (!ParentScale(object, k, within)) return false;
    object.rect.pivot = {0.5f, 0.5f};
    object.rect.size = {canvasRect.w / k.x, canvasRect.h / k.y};
    object.transform.localScale = {1, 1, 1};
    return PlaceAt(object, canvasRect.center());
}

}  // namespace Game::Logics::Guide::GuidePlacement
