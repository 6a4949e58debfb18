/*
 * Finds the tagged UI roots once at start-up and serves them, together with pool and coordinate
 * helpers, to the rest of the UI. The roots live in a per-engine service, so the static helpers
 * read what Awake stored there and must cope with empty roots before it runs. Coordinate
 * conversions are chained: world to canvas to screen through a camera, then screen to canvas to
 * world to local for a rectangle. Esc presses arrive through a listener registered in Awake and
 * removed in OnDestroy.
 */
#include "kit/ui/UIManager.h"

#include <vector>

#include "engine/input/Input.h"
#include "engine/pool/PoolManager.h"
#include "engine/render/Display.h"
#include "engine/ui/UiSystem.h"
#include "kit/Log.h"
#include "kit/ui/IEscapeClosable.h"
#include "kit/ui/UIPopup.h"

namespace ZRKit::UI {
namespace {

// Depth-first, with the object itself tested before its children. A tagged grandchild under the
// first child therefore wins over a tagged second child.
engine::GameObject* FindTagged(engine::GameObject& object, std::string_view tag) {
    if (object.tag == tag) return &object;
    for (auto& child : object.children())
        if (auto* found = FindTagged(*child, tag)) return found;
    return nullptr;
}

engine::Display& Screen() {
    return engine::Engine::Current().Service<engine::Display>();
}
engine::UiSystem& Ui() {
    return engine::Engine::Current().Service<engine::UiSystem>();
}

// Searches the loaded scenes on each call and keeps nothing, so a camera that changes with a scene
// is picked up.
engine::Camera2D* MainCamera() {
    engine::GameObject* o = UIManager::FindWithTag(UIManager::TagMainCamera);
    return o ? o->GetComponent<engine::Camera2D>() : nullptr;
}

const engine::GameObject* RectOrRoot(const engine::GameObject* rect) {
    if (rect) return rect;
    return UIManager::canvasRoot() ? &UIManager::canvasRoot()->gameObject() : nullptr;
}

// Subtracts the rectangle's world position, then divides by its world scale. With origin (100, 50)
// and scale 2, world (140, 50) becomes (20, 0).
engine::Vec2 WorldToLocalOf(const engine::GameObject& rect, engine::Vec2 world) {
    engine::Vec3 origin = rect.WorldPosition();
    engine::Vec3 scale = rect.LossyScale();
    // A popup begins its show at scale 0; a zero axis yields 0 here instead of infinity or NaN.
    auto div = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {div(world.x - origin.x, scale.x), div(world.y - origin.y, scale.y)};
}

}  // namespace

// The roots of one engine's UI (an engine service).
struct UIManager::Roots {
    explicit Roots(engine::Engine&) {}
    engine::Ref<engine::GameObject> uiRoot;
    engine::Ref<engine::GameObject> uiPopupRoot;
    engine::Ref<engine::Canvas> canvasRoot;
    engine::Ref<engine::Camera2D> uiCamera;
};

UIManager::Roots& UIManager::CurrentRoots() {
    return engine::Engine::Current().Service<Roots>();
}
const engine::Ref<engine::GameObject>& UIManager::uiRoot() {
    return CurrentRoots().uiRoot;
}
const engine::Ref<engine::GameObject>& UIManager::uiPopupRoot() {
    return CurrentRoots().uiPopupRoot;
}
const engine::Ref<engine::Canvas>& UIManager::canvasRoot() {
    return CurrentRoots().canvasRoot;
}
const engine::Ref<engine::Camera2D>& UIManager::uiCamera() {
    return CurrentRoots().uiCamera;
}

engine::GameObject* UIManager::FindWithTag(std::string_view tag) {
    for (engine::Scene* scene : engine::Engine::Current().scenes().loadedScenes())
        for (auto& root : scene->roots())
            if (auto* found = FindTagged(*root, tag)) return found;
    return nullptr;
}

// A missing root is logged and start-up goes on, so users of the roots have to test them.
void UIManager::Awake() {
    Roots& roots = CurrentRoots();
    roots.uiRoot = FindWithTag(TagUIRoot);
    roots.uiPopupRoot = FindWithTag(TagPopupCanvas);
    if (!roots.uiRoot) Log::Error(std::string("UIManager: no object tagged \"") + TagUIRoot + "\"");
    if (!roots.uiPopupRoot)
        Log::Error(std::string("UIManager: no object tagged \"") + TagPopupCanvas + "\"");
    // The canvas must be set before the camera, which is read from it on the next line.
    roots.canvasRoot = roots.uiRoot ? roots.uiRoot->GetComponent<engine::Canvas>() : nullptr;
    roots.uiCamera = roots.canvasRoot ? roots.canvasRoot->camera : engine::Ref<engine::Camera2D>();
    // The callback tests its Ref before calling OnEscape and answers false when that is empty.
    _escapeListener = engine::Engine::Current().Service<engine::Input>().AddEscapeListener(
        [self = engine::Ref<UIManager>(this)] { return self && self->OnEscape(); });
}

void UIManager::OnDestroy() {
    // Zero means that no listener was registered.
    if (_escapeListener)
        engine::Engine::Current().Service<engine::Input>().RemoveEscapeListener(_escapeListener);
    MonoSingleton::OnDestroy();
}

bool UIManager::OnEscape() {
    if (!uiPopupRoot()) return false;
    std::vector<IEscapeClosable*> windows;
    uiPopupRoot()->GetComponentsInChildren(windows);
    // Later in the hierarchy is drawn above: look from the top down.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if ((*it)->IsOpenForEscape()) {
            (*it)->CloseForEscape();
            // Reached even if the window chose to stay open: windows below it are not asked.
            return true;
        }
    }
    return false;
}

engine::ObjectPool& UIManager::Pool() {
    return engine::PoolManager::Get().Pool(PoolName);
}

// Looks the pool up with Find; with no pool yet, nothing counts as spawned.
bool UIManager::IsSpawned(const engine::GameObject& object) {
    engine::ObjectPool* pool = engine::PoolManager::Get().Find(PoolName);
    return pool && pool->IsSpawned(object);
}

void UIManager::Despawn(engine::GameObject& object, float delay) {
    Pool().Despawn(object, delay);
}

// Only x and y take part; z is dropped.
engine::Vec2 UIManager::WorldToScreen(engine::Vec3 position) {
    engine::View2D view = uiCamera() ? uiCamera()->view() : engine::View2D{};
    return Screen().CanvasToScreen(view.WorldToCanvas({position.x, position.y}));
}

engine::Vec2 UIManager::WorldToScreen(const engine::Camera2D& camera, engine::Vec3 position) {
    return Screen().CanvasToScreen(camera.WorldToCanvas({position.x, position.y}));
}

engine::Vec2 UIManager::WorldToScreen2(engine::Vec3 position) {
    engine::Camera2D* camera = MainCamera();
    return camera ? WorldToScreen(*camera, position) : engine::Vec2{};
}

engine::Vec3 UIManager::ScreenToWorld(const engine::GameObject* rect, engine::Vec2 screenPoint) {
    engine::Vec2 canvasPoint = Screen().ScreenToCanvas(screenPoint);
    const engine::GameObject* target = RectOrRoot(rect);
    if (!target) return {canvasPoint.x, canvasPoint.y, 0};
    engine::Vec2 world = Ui().CanvasToWorld(*target, canvasPoint);
    return {world.x, world.y, target->WorldPosition().z};
}

// The rectangle is resolved first so that both conversion steps use the same one. With neither a
// rectangle nor a root canvas, the canvas point itself is returned.
engine::Vec2 UIManager::ScreenToLocal(const engine::GameObject* rect, engine::Vec2 screenPoint) {
    const engine::GameObject* target = RectOrRoot(rect);
    engine::Vec3 world = ScreenToWorld(target, screenPoint);
    if (!target) return {world.x, world.y};
    return WorldToLocalOf(*target, {world.x, world.y});
}

engine::Vec2 UIManager::WorldToLocal(const engine::GameObject* rect, engine::Vec3 worldPosition) {
    // Tested up front because WorldToScreen2 would answer (0, 0), a real pixel at the top-left
    // corner, which would then convert to a misleading local point.
    if (!MainCamera()) return {};
    return ScreenToLocal(rect, WorldToScreen2(worldPosition));
}

// Looks at direct children only; deeper objects are not found.
engine::GameObject* UIManager::FindCanvas(std::string_view name) {
    if (!canvasRoot()) return nullptr;
    for (auto& child : canvasRoot()->gameObject().children())
        if (child->name == name) return child.get();
    return nullptr;
}

void UIManager::DestroyAllPopups() {
    if (!uiPopupRoot()) return;
    // Collected before any is destroyed, since returning a pooled popup can change the hierarchy
    // being walked.
    std::vector<UIPopup*> popups;
    uiPopupRoot()->GetComponentsInChildren(popups, true);
    for (UIPopup* popup : popups)
        popup->Destroy();
}

engine::GameObject* UIManager::AddUI(std::string_view assetName) {
    engine::GameObject* parent = uiPopupRoot().Get();
    if (!parent) {
        Log::Error("AddUI " + std::string(assetName) + ": there is no popup root");
        return nullptr;
    }
    // Checked before Spawn so that an unknown name is logged and gives null.
    if (!Pool().Has(assetName)) {
        Log::Error("AddUI " + std::string(assetName) + ": no UI template of that name");
        return nullptr;
    }
    return Pool().Spawn(assetName, *parent);
}

// A given parent makes the popup root unnecessary.
void UIManager::AddUIAsync(std::string_view assetName, engine::GameObject* parent,
                           const std::function<void(engine::GameObject*)>& done) {
    engine::GameObject* under = parent ? parent : uiPopupRoot().Get();
    engine::GameObject* object = nullptr;
    if (!under)
        Log::Error("AddUIAsync " + std::string(assetName) + ": there is no popup root");
    else if (!Pool().Has(assetName))
        Log::Error("AddUIAsync " + std::string(assetName) + ": no UI template of that name");
    else
        object = Pool().Spawn(assetName, *under);
    // Runs before this function returns, and on failure too, with null, so the callback must check
    // its argument.
    if (done) done(object);
}

}  // namespace ZRKit::UI
