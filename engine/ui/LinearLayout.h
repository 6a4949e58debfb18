// HorizontalLayout and VerticalLayout: children in a row or a column with `spacing` between
// them. With childControlWidth/Height the group sets the children's sizes (their preferred
// size, or the whole inner space with childForceExpand).
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class LinearLayout : public LayoutGroup {
  public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth =
        false;  // with control: fill the inner width (column) / share it (row)
    bool childForceExpandHeight = false;

  protected:
    explicit LinearLayout(bool vertical) : _vertical(vertical) {}
    Vec2 Arrange(const std::vector<GameObject*>& children, Vec2 size, bool apply) override;

  private:
    bool _vertical;
};

class HorizontalLayout : public LinearLayout {
  public:
    HorizontalLayout() : LinearLayout(false) {}
};

class VerticalLayout : public LinearLayout {
  public:
    VerticalLayout() : LinearLayout(true) {}
};

}  // namespace engine
