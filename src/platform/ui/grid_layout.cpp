/*
 * Places active children in reading order; inactive ones take no cell, so they leave no gap.
 */
#include "platform/ui/grid_layout.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"

namespace eng {

void GridLayout::Arrange() {
    // Used as a divisor below, so it must be at least 1.
    const int cols = std::max(1, columns);
    int i = 0;
    for (const auto& child : gameObject()->children()) {
        if (!child->activeSelf()) continue;
        auto* rt = dynamic_cast<RectTransform*>(child->transform());
        if (!rt) continue;
        const int col = i % cols, row = i / cols;
        rt->SetAnchors({0, 1}, {0, 1});
        rt->pivot = {0, 1};
        rt->sizeDelta = cellSize;
        // With y up, rows below the top edge need negative offsets.
        rt->anchoredPosition = {col * (cellSize.x + spacing.x), -row * (cellSize.y + spacing.y)};
        ++i;
    }
    if (!fitContent) return;
    auto* self = dynamic_cast<RectTransform*>(transform());
    if (!self) return;
    // Seven children in 3 columns use 3 columns and (7 + 2) / 3 = 3 rows; none gives a zero size.
    const int usedCols = std::min(i, cols), rows = (i + cols - 1) / cols;
    self->sizeDelta = {std::max(0, usedCols) * cellSize.x + std::max(0, usedCols - 1) * spacing.x,
                       std::max(0, rows) * cellSize.y + std::max(0, rows - 1) * spacing.y};
}

}  // namespace eng
