// Lets a list scroll when the drag starts on a cell that handles the finger itself: the
// begin-drag, drag, end-drag and wheel events the cell receives go on to the nearest scroll
// list among its parents (found when it first becomes active).
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/ScrollList.h"

namespace ZRKit {

class ZRScrollRectDragable : public engine::Component,
                             public engine::IInitializePotentialDragHandler,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler,
                             public engine::IScrollHandler {
  public:
    engine::ScrollList* scrollRect() const { return _scrollRect.Get(); }

    void OnEnable() override;
    void OnInitializePotentialDrag(const engine::PointerEvent& e) override;
    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;
    void OnScroll(const engine::PointerEvent& e) override;

  private:
    engine::Ref<engine::ScrollList> _scrollRect;
    bool _searched = false;
};

}  // namespace ZRKit
