/*
 * Turns a child count and the cell settings into column and row counts, then into sizes and
 * positions. CalculateLayout reports the size the grid asks for on one axis; SetChildrenAlongAxis
 * sizes the cells in the horizontal pass and places them in the vertical one. Flexible grids read
 * the rectangle's width to count rows, so the width must be settled before the vertical calls.
 * Each setter marks the layout dirty only when its value really changes.
 */
#include "engine/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {

// Rounds up, so a partly filled line counts as a whole one: 7 children at 3 a line give (7 + 2) /
// 3 = 3 lines.
int CeilDiv(int n, int d) { return d <= 0 ? 0 : (n + d - 1) / d; }

// Length of k cells with gaps between them.
float Span(int k, float cell, float gap) { return k > 0 ? static_cast<float>(k) * (cell + gap) - gap : 0; }

// How many cells of this size fit in the length (at least 1; unbounded for empty cells).
int CellsThatFit(float length, float cell, float gap) {
    if (cell + gap <= 0) return INT_MAX;
    // The small slack keeps an exact fit from being lost to rounding.
    return std::max(1, static_cast<int>(std::floor((length + gap + 0.001f) / (cell + gap))));
}

}  // namespace

void GridLayoutGroup::SetCellSize(Vec2 s) {
    if (s == m_cellSize) return;
    m_cellSize = s;
    MarkDirty();
}

void GridLayoutGroup::SetSpacing(Vec2 s) {
    if (s == m_spacing) return;
    m_spacing = s;
    MarkDirty();
}

void GridLayoutGroup::SetStartCorner(Corner c) {
    if (c == m_startCorner) return;
    m_startCorner = c;
    MarkDirty();
}

void GridLayoutGroup::SetStartAxis(Axis a) {
    if (a == m_startAxis) return;
    m_startAxis = a;
    MarkDirty();
}

void GridLayoutGroup::SetConstraint(Constraint c) {
    if (c == m_constraint) return;
    m_constraint = c;
    MarkDirty();
}

void GridLayoutGroup::SetConstraintCount(int n) {
    // Clamped before the comparison, so setting 0 on a count of 1 changes nothing. The count is
    // later used as a divisor and must stay positive.
    n = std::max(1, n);
    if (n == m_constraintCount) return;
    m_constraintCount = n;
    MarkDirty();
}

LayoutSizes GridLayoutGroup::CalculateLayout(Transform::Axis axis) const {
    int n = static_cast<int>(rectChildren().size());
    if (axis == Transform::Axis::Horizontal) {
        int minColumns = 1, preferredColumns = 1;
        if (m_constraint == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = m_constraintCount;
        } else if (m_constraint == Constraint::FixedRowCount) {
            // The columns follow from the children: 7 children in 3 rows need 3 columns.
            minColumns = preferredColumns = CeilDiv(n, m_constraintCount);
        } else {
            // Prefers a roughly square grid while the minimum stays at one column: 10 children
            // give a root of about 3.16, so 4 columns.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
        float pad = padding().horizontal();
        return {pad + Span(minColumns, m_cellSize.x, m_spacing.x),
                pad + Span(preferredColumns, m_cellSize.x, m_spacing.x), -1};
    }
    int rows = 0;
    if (m_constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(n, m_constraintCount);
    } else if (m_constraint == Constraint::FixedRowCount) {
        rows = m_constraintCount;
    } else {
        // The rows depend on the columns the current width holds. With 350 left inside the
        // padding, cells of 100 and gaps of 10, 360 / 110 gives 3 columns, so 7 children need 3
        // rows.
        float width = transform()->rect().width - padding().horizontal();
        rows = CeilDiv(n, CellsThatFit(width, m_cellSize.x, m_spacing.x));
    }
    float height = padding().vertical() + Span(rows, m_cellSize.y, m_spacing.y);
    // Minimum and preferred height are the same, as the row count is already decided by this
    // point.
    return {height, height, -1};
}

void GridLayoutGroup::SetChildrenAlongAxis(Transform::Axis axis) {
    auto children = rectChildren();
    // Widths first: every cell gets its size; the placing waits for the heights pass, when the
    // rectangle's own size is final on both axes.
    if (axis == Transform::Axis::Horizontal) {
        for (Transform* child : children) {
            SetChildSize(*child, 0, m_cellSize.x);
            SetChildSize(*child, 1, m_cellSize.y);
        }
        return;
    }
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    Rect r = transform()->rect();
    int columns = 1, rows = 1;
    if (m_constraint == Constraint::FixedColumnCount) {
        columns = m_constraintCount;
        rows = std::max(1, CeilDiv(n, columns));
    } else if (m_constraint == Constraint::FixedRowCount) {
        rows = m_constraintCount;
        columns = std::max(1, CeilDiv(n, rows));
    } else {
        columns = CellsThatFit(r.width - padding().horizontal(), m_cellSize.x, m_spacing.x);
        rows = CellsThatFit(r.height - padding().vertical(), m_cellSize.y, m_spacing.y);
    }
    // perLine drives the index arithmetic below; the used counts describe the block that is
    // aligned and mirrored.
    int perLine = 0, usedColumns = 0, usedRows = 0;
    if (m_startAxis == Axis::Horizontal) {
        perLine = columns;
        // Columns without a child do not count: 2 children with room for 5 columns make a block 2
        // wide, so alignment works on those two cells.
        usedColumns = std::clamp(columns, 1, n);
        // Likewise limited to the rows the children need: 10 children at 3 a line with room for 5
        // rows use 4.
        usedRows = std::clamp(rows, 1, CeilDiv(n, perLine));
    } else {
        perLine = rows;
        usedRows = std::clamp(rows, 1, n);
        usedColumns = std::clamp(columns, 1, CeilDiv(n, perLine));
    }
    float startX = StartOffset(0, Span(usedColumns, m_cellSize.x, m_spacing.x));
    float startY = StartOffset(1, Span(usedRows, m_cellSize.y, m_spacing.y));
    bool fromRight = m_startCorner == Corner::UpperRight || m_startCorner == Corner::LowerRight;
    bool fromBottom = m_startCorner == Corner::LowerLeft || m_startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        // With 3 per line, child 7 lands in column 1, row 2 when lines are rows, and in column 2,
        // row 1 when lines are columns.
        int column = m_startAxis == Axis::Horizontal ? i % perLine : i / perLine;
        int row = m_startAxis == Axis::Horizontal ? i / perLine : i % perLine;
        // Mirrors inside the used block, not the whole rectangle: with 3 used columns, column 0
        // becomes 2 and column 2 becomes 0.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        Transform& child = *children[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, startX + (m_cellSize.x + m_spacing.x) * static_cast<float>(column),
                          m_cellSize.x);
        SetChildAlongAxis(child, 1, startY + (m_cellSize.y + m_spacing.y) * static_cast<float>(row),
                          m_cellSize.y);
    }
}

std::unique_ptr<Component> GridLayoutGroup::Clone(CloneMap&) const {
    return std::make_unique<GridLayoutGroup>(*this);
}

}  // namespace engine
