// The kit's UI layer for the main scene: the UI root canvas (tag "UI Root"), the popup root
// (tag "Popup Root") under which popups and tutorial fingers are placed, the UI camera, the
// "UI" object pool, and conversions between world, screen and canvas coordinates.
//
// Coordinates: a world position is in the world of a canvas (y up; an overlay canvas has
// (0, 0) at the screen centre and one unit per canvas point). A screen point is a pixel of
// the window (origin top-left, y down); headless, the window is the 720 x 1280 canvas. A local
// point is relative to a rectangle's pivot, in its own unscaled units.
//
// When created, it finds the roots by tag and listens to Esc: Esc closes the topmost open
// window under the popup root (see IEscapeClosable).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vec.h"
#include "engine/pool/ObjectPool.h"
#include "engine/ui/Camera2D.h"
#include "engine/ui/Canvas.h"
#include "kit/pattern/MonoSingleton.h"

namespace ZRKit::UI {

class UIManager : public Pattern::MonoSingleton<UIManager> {
  public:
    static constexpr const char* TagUIRoot = "UI Root";
    static constexpr const char* TagPopupCanvas = "Popup Root";
    static constexpr const char* TagMainCamera = "MainCamera";
    static constexpr const char* PoolName = "UI";

    // The roots the current engine's manager found when it was created (empty before; each
    // engine has its own): the object tagged "UI Root", the one tagged "Popup Root", the
    // canvas on the UI root and that canvas's camera (empty for an overlay canvas: the
    // identity view).
    static const engine::Ref<engine::GameObject>& uiRoot();
    static const engine::Ref<engine::GameObject>& uiPopupRoot();
    static const engine::Ref<engine::Canvas>& canvasRoot();
    static const engine::Ref<engine::Camera2D>& uiCamera();

    void Awake() override;
    void OnDestroy() override;

    // The "UI" object pool (made on first use).
    static engine::ObjectPool& Pool();
    // Whether `object` came from the "UI" pool and is out.
    static bool IsSpawned(const engine::GameObject& object);
    // Returns `object` to the "UI" pool, after `delay` seconds when positive.
    static void Despawn(engine::GameObject& object, float delay = 0);

    // World position -> screen point through the UI camera, or through `camera`.
    static engine::Vec2 WorldToScreen(engine::Vec3 position);
    static engine::Vec2 WorldToScreen(const engine::Camera2D& camera, engine::Vec3 position);
    // World position -> screen point through the main camera (the object tagged "MainCamera");
    // zero when there is none. A 2D camera sees every point, so nothing lies behind it.
    static engine::Vec2 WorldToScreen2(engine::Vec3 position);
    // Screen point -> local point of `rect` (the root canvas when null).
    static engine::Vec2 ScreenToLocal(const engine::GameObject* rect, engine::Vec2 screenPoint);
    // Screen point -> world point on the plane of `rect` (the root canvas when null).
    static engine::Vec3 ScreenToWorld(const engine::GameObject* rect, engine::Vec2 screenPoint);
    // A main-camera world position -> local point of `rect`; zero without a main camera.
    static engine::Vec2 WorldToLocal(const engine::GameObject* rect, engine::Vec3 worldPosition);

    // The child of the root canvas named `name`, or null.
    static engine::GameObject* FindCanvas(std::string_view name);
    // Destroy() on every UIPopup under the popup root.
    static void DestroyAllPopups();
    // A UI object of `assetName` from the "UI" pool, under the popup root (or `parent`); null
    // (logged) when the pool has no template of that name. The async form hands the object to
    // `done` (at once: templates are built in memory).
    static engine::GameObject* AddUI(std::string_view assetName);
    static void AddUIAsync(std::string_view assetName, engine::GameObject* parent,
                           const std::function<void(engine::GameObject*)>& done);

    // The first object tagged `tag` in the loaded scenes (inactive ones included), or null.
    static engine::GameObject* FindWithTag(std::string_view tag);

  private:
    struct Roots;
    static Roots& CurrentRoots();
    bool OnEscape();
    int _escapeListener = 0;
};

}  // namespace ZRKit::UI
