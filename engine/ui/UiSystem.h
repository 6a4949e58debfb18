// The UI of an engine (a service, created by the first Canvas): knows the canvases, lays them
// out before every frame, draws them in sorting order, finds the topmost raycast target under
// a canvas point, and owns the EventSystem that routes pointer input to handlers.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vec.h"
#include "engine/render/Rect.h"
#include "engine/ui/Camera2D.h"
#include "engine/ui/UiFrame.h"

namespace engine {

class Canvas;
class Display;
class Engine;
class EventSystem;
class Input;
class LayoutComponent;
class Renderer;
class Text;

class UiSystem {
  public:
    explicit UiSystem(Engine& engine);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    EventSystem& events() { return *_events; }

    // The topmost raycast target under a canvas point (respecting canvas order, sibling order,
    // inactive objects, masks and canvas groups that do not block raycasts).
    struct Hit {
        Ref<GameObject> object;  // null: nothing there
        Vec3 world;              // the point in the hit canvas's world
    };
    Hit Raycast(Vec2 canvasPoint);

    // Runs the layout controllers of every canvas (the Display does it before each frame).
    void Layout();
    // Draws every canvas into `renderer`.
    void Draw(Renderer& renderer);

    // The texts on screen, in drawing order: active, enabled, not empty, not scaled to
    // nothing, inside the canvas and their masks, with an alpha above 0 after the groups.
    std::vector<std::string> VisibleTexts();
    // The same texts as elements: each with where it is on the canvas and the part of the
    // canvas its masks leave visible (for checks that every text fits its box).
    struct ShownText {
        Ref<Text> text;
        RectF rect;  // canvas points
        RectF clip;  // canvas points
    };
    std::vector<ShownText> ShownTexts();

    // Where `object` is on the canvas, in canvas points (y down), through the view of the
    // canvas it belongs to.
    RectF CanvasRectOf(const GameObject& object);
    // World <-> canvas point in the world of the canvas `object` belongs to.
    Vec2 WorldToCanvas(const GameObject& object, Vec2 world);
    Vec2 CanvasToWorld(const GameObject& object, Vec2 canvasPoint);
    // The view of the canvas `object` belongs to (identity when it has none).
    View2D ViewOf(const GameObject& object);

    // Called by Canvas.
    void Register(Canvas& canvas);
    // Called by LayoutComponent.
    void AddLayoutController(LayoutComponent& controller);
    void RemoveLayoutController(LayoutComponent& controller);
    void Unregister(Canvas& canvas);
    std::uint64_t NextCanvasSequence() { return ++_canvasSequence; }

  private:
    struct Walk;
    void SortCanvases();
    void LayoutObject(GameObject& object);
    void DrawObject(GameObject& o, const UiFrame& f, Color tint, const View2D& view, Renderer& r,
                    bool isRoot);
    GameObject* HitObject(GameObject& o, const UiFrame& f, Vec2 world, bool blocked, bool isRoot);
    void CollectTexts(GameObject& o, const UiFrame& f, Color tint, const View2D& view,
                      const RectF& clip, bool isRoot, std::vector<ShownText>& out);
    // The state above a root canvas that is nested in another (groups, masks).
    Color TintAbove(const GameObject& object) const;
    bool BlockedAbove(const GameObject& object) const;
    RectF ClipAbove(const GameObject& object, const View2D& view) const;
    bool OutsideMasksAbove(const GameObject& object, Vec2 world) const;

    Engine& _engine;
    Display& _display;
    Input& _input;
    int _layer = 0;
    std::unique_ptr<EventSystem> _events;
    std::vector<Canvas*> _canvases;          // enabled canvases
    std::vector<Canvas*> _sorted;            // root canvases in drawing order (rebuilt per use)
    std::vector<LayoutComponent*> _layouts;  // every layout component alive
    std::uint64_t _layoutPass = 0;           // stamps the branches that hold one
    std::uint64_t _canvasSequence = 0;
};

// Canvas rect of a frame seen through `view`.
RectF ToCanvasRect(const UiFrame& frame, const View2D& view);

}  // namespace engine
