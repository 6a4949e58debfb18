/*
 * Passes drag and wheel events from a cell to the scroll list above it. OnEnable() looks for the
 * list once, and the handlers share the result; without a list they do nothing.
 */
#include "kit/widgets/ZRScrollRectDragable.h"

#include "engine/GameObject.h"

namespace ZRKit {

void ZRScrollRectDragable::OnEnable() {
    // The flag is set even when no list is found, so enabling again never repeats the search, and
    // a cell moved elsewhere keeps its first result.
    if (_searched) return;
    _searched = true;
    if (engine::GameObject* parent = gameObject().parent())
        _scrollRect =
            engine::Ref<engine::ScrollList>(parent->GetComponentInParent<engine::ScrollList>());
}

// A press on the cell stops the list's glide, as a press on the list itself would.
void ZRScrollRectDragable::OnInitializePotentialDrag(const engine::PointerEvent& e) {
    if (auto* s = _scrollRect.Get()) s->OnInitializePotentialDrag(e);
}

void ZRScrollRectDragable::OnBeginDrag(const engine::PointerEvent& e) {
    if (auto* s = _scrollRect.Get()) s->OnBeginDrag(e);
}

void ZRScrollRectDragable::OnDrag(const engine::PointerEvent& e) {
    if (auto* s = _scrollRect.Get()) s->OnDrag(e);
}

void ZRScrollRectDragable::OnEndDrag(const engine::PointerEvent& e) {
    if (auto* s = _scrollRect.Get()) s->OnEndDrag(e);
}

void ZRScrollRectDragable::OnScroll(const engine::PointerEvent& e) {
    if (auto* s = _scrollRect.Get()) s->OnScroll(e);
}

}  // namespace ZRKit
