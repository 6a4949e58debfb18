/*
 * Decides which canvases stand alone, which view they are seen through, and the fixed rect of
 * overlay roots. Enabled canvases are registered with the UI system and withdrawn when disabled.
 * Disabled ancestors are ignored in both parent walks, so switching a parent canvas off can make a
 * nested one a root.
 */
#include "engine/ui/Canvas.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace engine {

bool Canvas::isRootCanvas() const {
    if (overrideSorting) return true;
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

View2D Canvas::view() const {
    // A nested canvas sees through its root canvas.
    const Canvas* root = this;
    // There is no early exit, so the outermost enabled canvas wins, even for a canvas with
    // overrideSorting.
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) root = c;
    if (root->mode == CanvasMode::World)
        if (Camera2D* cam = root->camera.Get()) return cam->view();
    return View2D{};
}

void Canvas::Awake() {
    LayoutComponent::Awake();
    _sequence = _system->NextCanvasSequence();
    LayoutSelf();
}

void Canvas::OnEnable() {
    _system->Register(*this);
}

void Canvas::OnDisable() {
    _system->Unregister(*this);
}

// World, nested and overrideSorting canvases keep the rect and transform they were given.
void Canvas::LayoutSelf() {
    // An overlay root covers the logical canvas around world (0, 0).
    if (mode != CanvasMode::Overlay || overrideSorting || !isRootCanvas()) return;
    RectData& r = gameObject().rect;
    r.size = kCanvasSize;
    r.pivot = {0.5f, 0.5f};
    r.anchorMin = r.anchorMax = {0.5f, 0.5f};
    gameObject().transform.localPosition = {};
    gameObject().transform.localScale = {1, 1, 1};
}

}  // namespace engine
