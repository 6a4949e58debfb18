/*
 * Works out frames from the root down: Of recurses up to the root, then Child applies each level's
 * anchors, offset and scale; Contains tests a point against the result.
 */
#include "engine/ui/UiFrame.h"

#include <algorithm>

namespace engine {

bool UiFrame::Contains(Vec2 w) const {
    Vec2 a = Min(), b = Max();
    // A negative scale swaps the corners. The upper edges are excluded, so a point on an edge
    // shared by two neighbours hits just one of them.
    float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    float y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    return w.x >= x0 && w.x < x1 && w.y >= y0 && w.y < y1 && !Degenerate();
}

UiFrame UiFrame::Child(const GameObject& child) const {
    const RectData& r = child.rect;
    UiFrame f;
    f.pivot = r.pivot;
    f.size = r.size;
    if (r.stretchesX()) f.size.x += size.x * (r.anchorMax.x - r.anchorMin.x);
    if (r.stretchesY()) f.size.y += size.y * (r.anchorMax.y - r.anchorMin.y);
    float ax = r.anchorMin.x + (r.anchorMax.x - r.anchorMin.x) * r.pivot.x;
    float ay = r.anchorMin.y + (r.anchorMax.y - r.anchorMin.y) * r.pivot.y;
    Vec3 lp = child.transform.localPosition;
    // With a parent 200 wide and its pivot at 0.5, a child anchored at 1 starts 100 to the right
    // of the parent's pivot.
    Vec2 local{(ax - pivot.x) * size.x + lp.x, (ay - pivot.y) * size.y + lp.y};
    // The parent's scale moves the child; the child's own scale affects only its frame's scale.
    f.pivotWorld = {pivotWorld.x + local.x * scale.x, pivotWorld.y + local.y * scale.y};
    Vec3 ls = child.transform.localScale;
    f.scale = {scale.x * ls.x, scale.y * ls.y};
    return f;
}

UiFrame UiFrame::Root(const GameObject& object) {
    UiFrame f;
    f.pivotWorld = object.transform.localPosition.xy();
    f.size = object.rect.size;
    f.pivot = object.rect.pivot;
    f.scale = {object.transform.localScale.x, object.transform.localScale.y};
    return f;
}

UiFrame UiFrame::Of(const GameObject& object) {
    if (!object.parent()) return Root(object);
    return Of(*object.parent()).Child(object);
}

}  // namespace engine
