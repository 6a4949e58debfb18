// A scroll list: dragging inside the viewport moves `content`; released, it glides on and
// slows down (inertia), and springs back when pulled past an end (Elastic) or stops at the
// ends (Clamped). The viewport clips the content. `content` must be a child of the viewport.
// Time is unscaled, so a list scrolls while the game is paused.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Signal.h"

namespace engine {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollList : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    Ref<GameObject> content;
    Ref<GameObject> viewport;  // null: this object; it gets a RectMask when created
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;  // seconds to spring back from past an end
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed kept after one second
    float scrollSensitivity = 40;     // canvas points per wheel notch
    Signal<Vec2> onValueChanged;      // the normalised position, when it changed

    // Scroll position on each axis in 0..1: x 0 = left end shown, y 0 = bottom end shown,
    // y 1 = top end shown.
    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 value);
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v) { SetAxis(1, v); }
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v) { SetAxis(0, v); }

    Vec2 velocity() const { return _velocity; }  // canvas points per second
    void StopMovement() { _velocity = {}; }
    bool isDragging() const { return _dragging; }

    void Awake() override;
    void Update() override;
    void OnInitializePotentialDrag(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void OnScroll(const PointerEvent& e) override;

  private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
    };
    GameObject& View() const;
    void EnsureMask();
    // The viewport's and the content's rects in the viewport's local units.
    void UpdateBounds();
    Vec2 CalculateOffset(Vec2 delta) const;
    Vec2 LocalCursor(const PointerEvent& e) const;
    Vec2 ContentPosition() const;
    void SetContentPosition(Vec2 p);
    void SetAxis(int axis, float value);

    Bounds _view, _content;
    Vec2 _velocity;
    Vec2 _pointerStart, _contentStart;
    Vec2 _prevPosition;
    Vec2 _prevNormalized{-1, -1};
    bool _dragging = false;
    bool _scrolling = false;
};

}  // namespace engine
