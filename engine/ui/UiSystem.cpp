/*
 * Walks the object trees of the registered canvases to lay them out, draw them, hit-test them and
 * list the texts on screen. The walks start from _sorted, the active root canvases in drawing
 * order, and hand the frame, tint, clip or blocked state down from parent to child. Hit testing
 * runs in reverse drawing order, so what is drawn last is hit first. A canvas that overrides
 * sorting is skipped by its parent's walk and gets its own turn, with the ...Above helpers
 * collecting what its ancestors would have passed down.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

template <class T>
T* Enabled(const GameObject& o) {
    T* c = o.GetComponent<T>();
    return c && c->enabled() ? c : nullptr;
}

// The enabled component of `role` among `parts` (GameObject::UiParts), as type T.
template <class T>
T* Enabled(const std::array<Component*, Component::kUiRoles>& parts, Component::UiRole role) {
    Component* c = parts[static_cast<std::size_t>(role)];
    return c && c->enabled() ? static_cast<T*>(c) : nullptr;
}

bool IsOverrideCanvas(const GameObject& o) {
    auto* c = Enabled<Canvas>(o);
    return c && c->overrideSorting;
}

}  // namespace

// World y points up and canvas y down, so Min and Max trade places vertically. Taking the smaller
// corner and the absolute difference keeps the size non-negative: corners (10, 90) and (60, 40)
// give x 10, y 40 and a 50 by 50 rectangle.
RectF ToCanvasRect(const UiFrame& frame, const View2D& view) {
    Vec2 a = view.WorldToCanvas(frame.Min()), b = view.WorldToCanvas(frame.Max());
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

UiSystem::UiSystem(Engine& engine)
    : _engine(engine),
      _display(engine.Service<Display>()),
      _input(engine.Service<Input>()),
      _events(std::make_unique<EventSystem>(*this)) {
    _canvases.reserve(16);
    _sorted.reserve(16);
    _layer = _display.AddLayer({[this] { Layout(); }, [this](Renderer& r) { Draw(r); }});
    _input.SetRouter(_events.get());
}

// The router pointer and the layer's callbacks both lead back to this object, so they are
// withdrawn here, while _events and the other members still exist.
UiSystem::~UiSystem() {
    _input.SetRouter(nullptr);
    _display.RemoveLayer(_layer);
}

void UiSystem::Register(Canvas& canvas) {
    if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end())
        _canvases.push_back(&canvas);
}

// _sorted is left alone and may still hold the pointer, which is why SortCanvases has to rebuild
// it before each use.
void UiSystem::Unregister(Canvas& canvas) {
    std::erase(_canvases, &canvas);
}

void UiSystem::AddLayoutController(LayoutComponent& controller) {
    _layouts.push_back(&controller);
}

void UiSystem::RemoveLayoutController(LayoutComponent& controller) {
    std::erase(_layouts, &controller);
}

void UiSystem::SortCanvases() {
    _sorted.clear();
    for (Canvas* c : _canvases)
        if (c->isActiveAndEnabled() && c->isRootCanvas()) _sorted.push_back(c);
    // std::sort does not keep equal elements in place, so the sequence decides ties: (order 0,
    // sequence 5), (0, 2) and (-1, 9) come out as (-1, 9), (0, 2), (0, 5).
    std::sort(_sorted.begin(), _sorted.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->sequence() < b->sequence();
    });
}

// ---- layout ----

void UiSystem::LayoutObject(GameObject& o) {
    // Branches without a layout component have nothing to lay out.
    if (!o.activeSelf() || o.layoutStamp != _layoutPass) return;
    for (auto& c : o.components())
        if (auto* l = c->layoutController(); l && c->enabled()) l->LayoutSelf();
    for (std::size_t i = 0; i < o.childCount(); ++i)
        LayoutObject(o.child(i));
    // Runs once the whole subtree is done, so a parent's LayoutChildren comes after everything its
    // descendants' controllers have set.
    for (auto& c : o.components())
        if (auto* l = c->layoutController(); l && c->enabled()) l->LayoutChildren();
}

void UiSystem::Layout() {
    // A new pass number makes older stamps stale without a sweep to clear them. The climb below
    // stops at an object already stamped in this pass, because its ancestors then are too.
    ++_layoutPass;
    for (LayoutComponent* c : _layouts)
        for (GameObject* o = &c->gameObject(); o && o->layoutStamp != _layoutPass; o = o->parent())
            o->layoutStamp = _layoutPass;
    SortCanvases();
    for (Canvas* c : _sorted) {
        // A canvas nested in another is laid out with it.
        bool nested = false;
        for (GameObject* p = c->gameObject().parent(); p && !nested; p = p->parent())
            nested = Enabled<Canvas>(*p) != nullptr;
        // LayoutObject does not stop at inner canvases, so starting again from a nested one would
        // run its controllers twice in one pass.
        if (!nested) LayoutObject(c->gameObject());
    }
}

// ---- drawing ----

void UiSystem::DrawObject(GameObject& o, const UiFrame& f, Color tint, const View2D& view,
                          Renderer& r, bool isRoot) {
    if (!o.activeSelf()) return;
    using Role = Component::UiRole;
    const auto parts = o.UiParts();
    // The root is exempt, since Draw starts an overriding canvas's own turn here and it would
    // otherwise never be drawn.
    if (auto* canvas = Enabled<Canvas>(parts, Role::Canvas);
        !isRoot && canvas && canvas->overrideSorting)
        return;  // drawn in its own turn
    if (auto* g = Enabled<CanvasGroup>(parts, Role::CanvasGroup))
        tint = g->ignoreParentGroups ? g->color : tint * g->color;
    if (tint.a <= 0) return;
    RectF rect = ToCanvasRect(f, view);
    // A frame sized or scaled to nothing hides only its own graphic; the children are still
    // visited, as they can have a size of their own.
    if (auto* graphic = Enabled<Graphic>(parts, Role::Graphic); graphic && !f.Degenerate())
        graphic->Draw({r, rect, {f.scale.x * view.zoom, f.scale.y * view.zoom}, tint});
    // The clip is pushed after the object's own graphic, so a mask cuts its children and not
    // itself. No return may come between the push and the pop.
    bool clip = Enabled<RectMask>(parts, Role::RectMask) != nullptr;
    if (clip) r.PushClip(rect);
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        GameObject& child = o.child(i);
        if (child.activeSelf()) DrawObject(child, f.Child(child), tint, view, r, false);
    }
    if (clip) r.PopClip();
}

// Starts at the parent because DrawObject applies the object's own group. A group that ignores its
// parents still adds its colour before the climb ends.
Color UiSystem::TintAbove(const GameObject& object) const {
    Color tint = Color::White();
    for (GameObject* p = object.parent(); p; p = p->parent())
        if (auto* g = Enabled<CanvasGroup>(*p)) {
            tint = tint * g->color;
            if (g->ignoreParentGroups) break;
        }
    return tint;
}

bool UiSystem::BlockedAbove(const GameObject& object) const {
    for (GameObject* p = object.parent(); p; p = p->parent())
        if (auto* g = Enabled<CanvasGroup>(*p)) {
            // The group's own flag is read before the climb can end, so a group that ignores its
            // parents still counts itself.
            if (!g->blocksRaycasts) return true;
            if (g->ignoreParentGroups) break;
        }
    return false;
}

RectF UiSystem::ClipAbove(const GameObject& object, const View2D& view) const {
    RectF clip{0, 0, kCanvasSize.x, kCanvasSize.y};
    for (GameObject* p = object.parent(); p; p = p->parent())
        if (Enabled<RectMask>(*p))
            clip = RectF::Intersect(clip, ToCanvasRect(UiFrame::Of(*p), view));
    return clip;
}

bool UiSystem::OutsideMasksAbove(const GameObject& object, Vec2 world) const {
    for (GameObject* p = object.parent(); p; p = p->parent())
        if (Enabled<RectMask>(*p) && !UiFrame::Of(*p).Contains(world)) return true;
    return false;
}

void UiSystem::Draw(Renderer& renderer) {
    SortCanvases();
    for (Canvas* c : _sorted) {
        GameObject& o = c->gameObject();
        View2D view = c->view();
        bool nested = c->overrideSorting && o.parent();
        Color tint = nested ? TintAbove(o) : Color::White();
        if (nested) renderer.PushClip(ClipAbove(o, view));
        DrawObject(o, UiFrame::Of(o), tint, view, renderer, true);
        if (nested) renderer.PopClip();
    }
}

// ---- hit testing ----

GameObject* UiSystem::HitObject(GameObject& o, const UiFrame& f, Vec2 world, bool blocked,
                                bool isRoot) {
    if (!o.activeSelf() || (!isRoot && IsOverrideCanvas(o))) return nullptr;
    // Blocked means not hittable. A group that ignores its parents drops the inherited state and
    // decides by its own flag alone.
    if (auto* g = Enabled<CanvasGroup>(o))
        blocked = g->ignoreParentGroups ? !g->blocksRaycasts : (blocked || !g->blocksRaycasts);
    if (Enabled<RectMask>(o) && !f.Contains(world)) return nullptr;
    // Children go first, last sibling to first, because they are drawn over the object and over
    // earlier siblings.
    for (std::size_t i = o.childCount(); i-- > 0;) {
        GameObject& child = o.child(i);
        if (!child.activeSelf()) continue;
        if (GameObject* hit = HitObject(child, f.Child(child), world, blocked, false)) return hit;
    }
    // Tested only after the children, since a group further down may ignore its parents and be
    // hittable again.
    if (blocked) return nullptr;
    auto* graphic = Enabled<Graphic>(o);
    if (graphic && graphic->raycastTarget && f.Contains(world)) return &o;
    return nullptr;
}

UiSystem::Hit UiSystem::Raycast(Vec2 canvasPoint) {
    SortCanvases();
    for (std::size_t i = _sorted.size(); i-- > 0;) {
        Canvas* c = _sorted[i];
        if (!c->raycasts) continue;
        GameObject& o = c->gameObject();
        View2D view = c->view();
        Vec2 world = view.CanvasToWorld(canvasPoint);
        bool nested = c->overrideSorting && o.parent();
        if (nested && OutsideMasksAbove(o, world)) continue;
        bool blocked = nested && BlockedAbove(o);
        if (GameObject* hit = HitObject(o, UiFrame::Of(o), world, blocked, true))
            return {Ref<GameObject>(hit), {world.x, world.y, 0}};
    }
    Vec2 world = View2D{}.CanvasToWorld(canvasPoint);
    return {{}, {world.x, world.y, 0}};
}

// ---- what the screen shows ----

void UiSystem::CollectTexts(GameObject& o, const UiFrame& f, Color tint, const View2D& view,
                            const RectF& clip, bool isRoot, std::vector<ShownText>& out) {
    if (!o.activeSelf() || (!isRoot && IsOverrideCanvas(o))) return;
    if (auto* g = Enabled<CanvasGroup>(o))
        tint = g->ignoreParentGroups ? g->color : tint * g->color;
    if (tint.a <= 0) return;
    RectF rect = ToCanvasRect(f, view);
    if (auto* t = Enabled<Text>(o)) {
        float a = t->FinalColor(tint).a;
        if (a > 0 && !t->text.empty() && !f.Degenerate() && !RectF::Intersect(rect, clip).empty())
            out.push_back({Ref<Text>(t), rect, clip});
    }
    // Only the children get the narrowed clip; the object's own text was tested against the clip
    // from above, as in DrawObject.
    RectF inner = Enabled<RectMask>(o) ? RectF::Intersect(clip, rect) : clip;
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        GameObject& child = o.child(i);
        if (child.activeSelf()) CollectTexts(child, f.Child(child), tint, view, inner, false, out);
    }
}

std::vector<std::string> UiSystem::VisibleTexts() {
    std::vector<std::string> out;
    for (const ShownText& shown : ShownTexts())
        out.push_back(shown.text->text);
    return out;
}

std::vector<UiSystem::ShownText> UiSystem::ShownTexts() {
    // Layout also rebuilds _sorted, so the loop needs no sort of its own.
    Layout();
    std::vector<ShownText> out;
    for (Canvas* c : _sorted) {
        GameObject& o = c->gameObject();
        View2D view = c->view();
        bool nested = c->overrideSorting && o.parent();
        RectF clip = nested ? ClipAbove(o, view) : RectF{0, 0, kCanvasSize.x, kCanvasSize.y};
        CollectTexts(o, UiFrame::Of(o), nested ? TintAbove(o) : Color::White(), view, clip, true,
                     out);
    }
    return out;
}

// ---- conversions ----

View2D UiSystem::ViewOf(const GameObject& object) {
    // Begins at the object itself, so a canvas answers with its own view; otherwise the nearest
    // enabled canvas above does.
    for (const GameObject* p = &object; p; p = p->parent())
        if (auto* c = Enabled<Canvas>(*p)) return c->view();
    return View2D{};
}

RectF UiSystem::CanvasRectOf(const GameObject& object) {
    return ToCanvasRect(UiFrame::Of(object), ViewOf(object));
}

Vec2 UiSystem::WorldToCanvas(const GameObject& object, Vec2 world) {
    return ViewOf(object).WorldToCanvas(world);
}

Vec2 UiSystem::CanvasToWorld(const GameObject& object, Vec2 canvasPoint) {
    return ViewOf(object).CanvasToWorld(canvasPoint);
}

}  // namespace engine
