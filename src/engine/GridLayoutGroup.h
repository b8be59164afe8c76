#pragma once
// Children in a grid of equal cells (cellSize, spacing). They fill lines along startAxis (rows when
// Horizontal, columns when Vertical) from startCorner; the used block of cells is aligned in the
// rectangle by childAlignment. Cells per line: constraintCount columns (FixedColumnCount) or rows
// (FixedRowCount), else as many as the rectangle's width (Horizontal) or height (Vertical) holds.
// Preferred width: the constrained column count, or the square root of the child count (Flexible);
// preferred height: the rows those columns need.
#include <memory>

#include "engine/LayoutGroup.h"

namespace engine {

class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup& other) = default;

    Vec2 cellSize() const { return m_cellSize; }
    void SetCellSize(Vec2 s);
    Vec2 spacing() const { return m_spacing; }
    void SetSpacing(Vec2 s);
    Corner startCorner() const { return m_startCorner; }
    void SetStartCorner(Corner c);
    Axis startAxis() const { return m_startAxis; }
    void SetStartAxis(Axis a);
    Constraint constraint() const { return m_constraint; }
    void SetConstraint(Constraint c);
    // At least 1.
    int constraintCount() const { return m_constraintCount; }
    void SetConstraintCount(int n);

    LayoutSizes CalculateLayout(Transform::Axis axis) const override;
    void SetChildrenAlongAxis(Transform::Axis axis) override;
    std::unique_ptr<Component> Clone(CloneMap& map) const override;

private:
    Vec2 m_cellSize{100, 100};
    Vec2 m_spacing;
    Corner m_startCorner = Corner::UpperLeft;
    Axis m_startAxis = Axis::Horizontal;
    Constraint m_constraint = Constraint::Flexible;
    int m_constraintCount = 2;
};

}  // namespace engine
