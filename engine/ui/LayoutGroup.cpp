/*
 * Lays out a group's children in two steps. LayoutChildren collects the active children and what
 * sizes them, then calls the subclass's Arrange, first only to measure when the group fits its
 * children, then to place them. Arrange can call back into ChildSize and Place; ChildSize's index
 * refers to the lists built in that same pass.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutElement.h"

namespace engine {

Vec2 LayoutGroup::ChildSize(std::size_t index, bool preferredWidth, bool preferredHeight) const {
    const ChildParts& parts = _parts[index];
    Vec2 size = _children[index]->rect.size;
    if ((preferredWidth || preferredHeight))
        if (Text* t = parts.text; t && t->enabled()) {
            Vec2 p = t->PreferredSize();
            if (preferredWidth) size.x = p.x;
            if (preferredHeight) size.y = p.y;
        }
    // Runs last, so an enabled element overrides the text's size axis by axis, even when neither
    // preferred flag is set; 0 counts as a size.
    if (const LayoutElement* e = parts.element; e && e->enabled()) {
        if (e->preferredWidth >= 0) size.x = e->preferredWidth;
        if (e->preferredHeight >= 0) size.y = e->preferredHeight;
    }
    return size;
}

void LayoutGroup::Place(GameObject& child, float x, float y, Vec2 size, bool resize) const {
    const GameObject& self = gameObject();
    const Vec2 ps = self.RectSize();
    const Vec2 pp = self.rect.pivot;
    RectData& r = child.rect;
    if (resize) {
        if (!r.stretchesX()) r.size.x = size.x;
        if (!r.stretchesY()) r.size.y = size.y;
    }
    // Read after the resize because a stretched axis ignores `size`.
    Vec2 cs = child.RectSize();
    // Child pivot, relative to this rect's pivot (y up).
    float px = -pp.x * ps.x + x + r.pivot.x * cs.x;
    // With a 100-high parent, a 20-high child, both pivots 0.5 and y = 5: 50 - 5 - 10 = 35 above
    // the parent's pivot.
    float py = (1 - pp.y) * ps.y - y - (1 - r.pivot.y) * cs.y;
    Vec2 anchor = child.AnchorOffset();
    child.transform.localPosition.x = px - anchor.x;
    child.transform.localPosition.y = py - anchor.y;
}

void LayoutGroup::LayoutChildren() {
    _children.clear();
    _parts.clear();
    GameObject& self = gameObject();
    using Role = Component::UiRole;
    for (std::size_t i = 0; i < self.childCount(); ++i) {
        GameObject& c = self.child(i);
        if (!c.activeSelf()) continue;
        const auto found = c.UiParts();
        ChildParts parts;
        parts.element =
            static_cast<const LayoutElement*>(found[static_cast<std::size_t>(Role::LayoutElement)]);
        if (parts.element && parts.element->enabled() && parts.element->ignoreLayout) continue;
        if (auto* g = static_cast<Graphic*>(found[static_cast<std::size_t>(Role::Graphic)]))
            parts.text = g->AsText();
        _children.push_back(&c);
        _parts.push_back(parts);
    }
    // Fitting comes before placing because Place measures from this rect's current size.
    if (fitWidth || fitHeight) {
        Vec2 need = Arrange(_children, self.RectSize(), false);
        if (fitWidth && !self.rect.stretchesX()) self.rect.size.x = need.x;
        if (fitHeight && !self.rect.stretchesY()) self.rect.size.y = need.y;
    }
    Arrange(_children, self.RectSize(), true);
}

}  // namespace engine
