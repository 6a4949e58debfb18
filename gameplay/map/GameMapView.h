// The map's camera: the finger drags the map, the mouse wheel and a pinch zoom it around the
// pointer, both clamped so the view stays on the map; a tap picks what lies under it (a
// quest marker opens its quest). A shown cat takes a tap anywhere in a generous area around it,
// before whatever lies under the finger (a marker or a spot behind it). The camera is the `content`
// object's transform: the world point `position` of the map is at the view's centre, magnified
// `zoom` times.
//
//   view.TrackTarget(spot.QuestStatusPos(), [] { ... });  // glide there in 0.5 s
#pragma once

#include <functional>

#include "engine/Ref.h"
#include "engine/Vec.h"
#include "engine/input/PointerHandlers.h"
#include "kit/ZRBehavior.h"

namespace Game::Logics::Gameplay {

class GameCharacter;

class GameMapView : public ZRKit::ZRBehavior,
                    public engine::IPointerClickHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler,
                    public engine::IScrollHandler {
  public:
    static constexpr const char* IdScrollToTarget = "Scroll To Target";
    static constexpr float TrackSeconds = 0.5f;
    static constexpr float WheelStep = 1.15f;  // zoom factor per wheel notch
    // A cat's tap area: its rectangle grown by this much of its size on each side.
    static constexpr float CatTapMargin = 0.3f;

    float _defaultZoom = 1;  // magnification when created
    float minZoom = 0.5f;
    float maxZoom = 2.0f;
    engine::Ref<engine::GameObject> content;  // moved and scaled by the camera
    engine::Vec2 mapMin, mapMax;              // the map's bounds, in content units
    engine::Vec2 viewSize{720, 1280};         // the view's size, in canvas points

    engine::Vec2 position() const { return _position; }
    float zoom() const { return _zoom; }
    // Moves the camera (clamped to the map).
    void SetCamera(engine::Vec2 position, float zoom);
    // Zooms by `factor` keeping the map point under canvas point `around` where it is.
    void Pinch(engine::Vec2 around, float factor);
    // Glides the camera onto the world point `target` in 0.5 s, then calls `onCompleted`. A
    // second call cancels the first glide and its action.
    void TrackTarget(engine::Vec3 target, std::function<void()> onCompleted);
    // What a tap on the map does with the object under the finger.
    void OnPickupItem(engine::GameObject* hit);
    // The shown cat whose tap area holds the canvas point (the nearest when several do), or
    // null.
    GameCharacter* CatAt(engine::Vec2 canvasPoint) const;
    // The map point (content units) under a canvas point.
    engine::Vec2 MapPointAt(engine::Vec2 canvasPoint) const;

    void OnPointerClick(const engine::PointerEvent& e) override;
    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent&) override {}
    void OnScroll(const engine::PointerEvent& e) override;

    void Awake() override;

  private:
    void Apply();
    engine::Vec2 Clamp(engine::Vec2 p, float zoom) const;
    engine::Vec2 _position;
    float _zoom = 1;
    bool _dragged = false;
};

}  // namespace Game::Logics::Gameplay
