// The root of a UI tree. Canvases draw in ascending `sortingOrder` (equal orders in the order
// they were created) and the pointer hits the topmost first. An Overlay canvas covers the
// whole logical canvas (its rect is set to 720 x 1280 around world (0, 0)); a World canvas is
// seen through `camera`. A canvas inside another is part of it, unless `overrideSorting`
// gives it a sorting order of its own (to lift an element above a mask).
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Camera2D.h"
#include "engine/ui/LayoutController.h"

namespace engine {

enum class CanvasMode { Overlay, World };

class UiSystem;

class Canvas : public LayoutComponent {
  public:
    UiRole uiRole() const override { return UiRole::Canvas; }
    int sortingOrder = 0;
    bool overrideSorting = false;
    CanvasMode mode = CanvasMode::Overlay;
    Ref<Camera2D> camera;  // World mode: the view (none: the identity view)
    bool raycasts = true;  // the pointer can hit this canvas's elements

    // Drawn and hit-tested on its own: a root canvas, or a nested one with overrideSorting.
    bool isRootCanvas() const;
    // The view from this canvas's world to canvas points.
    View2D view() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LayoutSelf() override;

    std::uint64_t sequence() const { return _sequence; }

  private:
    std::uint64_t _sequence = 0;
};

}  // namespace engine
