/*
 * Places children in equal cells, row by row. Columns picks the column count from the constraint
 * or the width; Arrange derives the rows, measures the grid and, when applying, places each cell.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

int GridLayout::Columns(std::size_t count, float width) const {
    int n = static_cast<int>(count);
    switch (constraint) {
        case GridConstraint::FixedColumnCount:
            return std::max(1, constraintCount);
        case GridConstraint::FixedRowCount: {
            int rows = std::max(1, constraintCount);
            // Rounds up: 7 children in 3 rows need 3 columns.
            return std::max(1, (n + rows - 1) / rows);
        }
        case GridConstraint::Flexible:
            break;
    }
    float inner = width - padding.left - padding.right;
    // n cells have only n - 1 gaps, so one spacing is added before dividing: 320 wide with cells
    // of 100 and gaps of 10 gives 330 / 110 = 3. The 0.01 keeps rounding from losing a column.
    int fit = static_cast<int>(std::floor((inner + spacing.x + 0.01f) / (cellSize.x + spacing.x)));
    return std::max(1, fit);
}

Vec2 GridLayout::Arrange(const std::vector<GameObject*>& children, Vec2 size, bool apply) {
    const std::size_t n = children.size();
    int cols = Columns(n, size.x);
    int rows = n == 0 ? 0 : (static_cast<int>(n) + cols - 1) / cols;
    // Fewer children than columns are measured by what they fill, so alignment centres the cells
    // in use.
    int usedCols = std::min<int>(cols, static_cast<int>(n));
    float gridW = usedCols * cellSize.x + std::max(0, usedCols - 1) * spacing.x;
    float gridH = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    Vec2 need{gridW + padding.left + padding.right, gridH + padding.top + padding.bottom};
    if (!apply) return need;
    float freeX = size.x - padding.left - padding.right - gridW;
    float freeY = size.y - padding.top - padding.bottom - gridH;
    float x0 = padding.left + std::max(0.0f, freeX) * AlignX();
    float y0 = padding.top + std::max(0.0f, freeY) * AlignY();
    for (std::size_t i = 0; i < n; ++i) {
        int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        Place(*children[i], x0 + col * (cellSize.x + spacing.x),
              y0 + row * (cellSize.y + spacing.y), cellSize, true);
    }
    return need;
}

}  // namespace engine
