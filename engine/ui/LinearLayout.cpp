/*
 * Lays children out along a main axis (down a column, across a row) with one routine that swaps
 * the axes by `_vertical`. A first pass over the children sums their main sizes and takes the
 * widest cross size, which gives the size the group needs. Without `apply` the work ends there and
 * no child is touched. With it, a second pass asks ChildSize again and places the children one
 * after another.
 */
#include "engine/ui/LinearLayout.h"

#include <algorithm>

namespace engine {

Vec2 LinearLayout::Arrange(const std::vector<GameObject*>& children, Vec2 size, bool apply) {
    const float innerW = size.x - padding.left - padding.right;
    const float innerH = size.y - padding.top - padding.bottom;
    const std::size_t n = children.size();
    // Main axis: along the row or column; cross axis: across it.
    const bool controlMain = _vertical ? childControlHeight : childControlWidth;
    const bool controlCross = _vertical ? childControlWidth : childControlHeight;
    const bool expandMain = _vertical ? childForceExpandHeight : childForceExpandWidth;
    const bool expandCross = _vertical ? childForceExpandWidth : childForceExpandHeight;
    const float innerMain = _vertical ? innerH : innerW;
    const float innerCross = _vertical ? innerW : innerH;

    float total = 0, widest = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 s = ChildSize(i, childControlWidth, childControlHeight);
        total += _vertical ? s.y : s.x;
        widest = std::max(widest, _vertical ? s.x : s.y);
    }
    // The guard matters for an empty group: `n - 1` is unsigned and would wrap to a huge count.
    if (n > 1) total += spacing * static_cast<float>(n - 1);
    Vec2 need =
        _vertical
            ? Vec2{widest + padding.left + padding.right, total + padding.top + padding.bottom}
            : Vec2{total + padding.left + padding.right, widest + padding.top + padding.bottom};
    if (!apply) return need;

    // With expand, the free space on the main axis is shared by the children.
    float extra = 0;
    float freeMain = innerMain - total;
    // Three children of 100 with spacing 20 total 340; in an inner size of 400 each gets 20 extra.
    // Nothing is then left over for alignment to shift.
    if (controlMain && expandMain && n > 0 && freeMain > 0) {
        extra = freeMain / static_cast<float>(n);
        freeMain = 0;
    }
    // Children that overflow start at the leading padding, since negative free space counts as
    // zero.
    float at = std::max(0.0f, freeMain) * (_vertical ? AlignY() : AlignX());
    for (std::size_t i = 0; i < n; ++i) {
        GameObject* c = children[i];
        Vec2 s = ChildSize(i, childControlWidth, childControlHeight);
        float main = (_vertical ? s.y : s.x) + extra;
        float cross = _vertical ? s.x : s.y;
        if (controlCross && expandCross) cross = innerCross;
        // Unlike the main axis this may go negative: a child larger than the inner size sticks
        // out, by half on either side at a factor of 0.5.
        float crossAt = (innerCross - cross) * (_vertical ? AlignX() : AlignY());
        Vec2 placed = _vertical ? Vec2{cross, main} : Vec2{main, cross};
        bool resize = controlMain || controlCross;
        if (_vertical)
            Place(*c, padding.left + crossAt, padding.top + at, placed, resize);
        else
            Place(*c, padding.left + at, padding.top + crossAt, placed, resize);
        at += main + spacing;
    }
    return need;
}

}  // namespace engine
