// Base of the layout groups: each frame, before drawing, a group places its active children
// (in child order, inside `padding`) and can size itself to them (`fitWidth`, `fitHeight`,
// growing around its pivot: a scroll list's content). Children keep their own sizes unless
// the group controls them. Children of a group should not stretch (anchors together).
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public LayoutComponent {
  public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;  // where the children sit in free space
    bool fitWidth = false;                              // this rect's width becomes the children's
    bool fitHeight = false;                             // this rect's height becomes the children's

    void LayoutChildren() override;

  protected:
    // Places `children` in a rect of `size` (this object's); returns the size they need.
    virtual Vec2 Arrange(const std::vector<GameObject*>& children, Vec2 size, bool apply) = 0;

    // The size the `index`-th child of Arrange's takes: its LayoutElement's preferred size,
    // else (when `preferred`) its Text's own size, else its rect's size.
    Vec2 ChildSize(std::size_t index, bool preferredWidth, bool preferredHeight) const;
    // Moves `child` so that its rect's top-left corner is at (x, y) from this rect's top-left
    // corner (y down), and gives it `size` when `resize`.
    void Place(GameObject& child, float x, float y, Vec2 size, bool resize) const;
    // Fractions of free space before the children for `childAlignment` (0, 0.5 or 1).
    float AlignX() const { return (static_cast<int>(childAlignment) % 3) * 0.5f; }
    float AlignY() const { return (static_cast<int>(childAlignment) / 3) * 0.5f; }

  private:
    // What sizes a child, found once per layout in one pass over its components.
    struct ChildParts {
        Text* text = nullptr;
        const LayoutElement* element = nullptr;
    };
    std::vector<GameObject*> _children;  // scratch, kept to avoid allocations
    std::vector<ChildParts> _parts;      // _children's, likewise
};

}  // namespace engine
