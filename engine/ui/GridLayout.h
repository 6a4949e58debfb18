// Children in a grid of equal cells, filled row by row from the top-left: `cellSize` each
// (the group sets the children's sizes), `spacing` between cells. The column count comes from
// the width (Flexible), or is fixed, or follows from a fixed row count.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayout : public LayoutGroup {
  public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    // Columns and rows for `count` children in a rect of `width`.
    int Columns(std::size_t count, float width) const;

  protected:
    Vec2 Arrange(const std::vector<GameObject*>& children, Vec2 size, bool apply) override;
};

}  // namespace engine
