#pragma once
// Layout groups place the children of their rectangle: the active ones, in sibling order, skipping
// those whose enabled LayoutElement has ignoreLayout. A placed child is anchored at the group's
// top-left corner (anchors (0, 1), size kept), then given its position and, when the group controls
// that axis, its size. Positions count from the top-left corner inside the padding.
//
// Horizontal / vertical groups, along their main axis: every child gets its preferred size; spare
// room goes to the children by flexible weight (force-expand makes each weight at least 1); with no
// flexible weight the row sits where childAlignment says. Short of room, children shrink from
// preferred towards min. Across the main axis each child gets the inner size clamped to its
// min..preferred (min..all when flexible) and is aligned in it.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Layout.h"
#include "engine/Text.h"
#include "engine/Transform.h"

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
    bool operator==(const Padding&) const = default;
};

class LayoutGroup : public Behaviour {
public:
    const Padding& padding() const { return m_padding; }
    void SetPadding(Padding p);
    TextAnchor childAlignment() const { return m_childAlignment; }
    void SetChildAlignment(TextAnchor a);

    // The children it places.
    std::vector<Transform*> rectChildren() const;

    // Layout pass internals: the group's own sizes along an axis, and the placing of its children.
    virtual LayoutSizes CalculateLayout(Transform::Axis axis) const = 0;
    virtual void SetChildrenAlongAxis(Transform::Axis axis) = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other) = default;

    void MarkDirty();
    // 0 for the start of the axis (left, top), 0.5 centre, 1 end, from childAlignment.
    float AlignmentOnAxis(int axis) const;
    // Where content of this size (padding excluded) starts along the axis, aligned in the rectangle.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places child at pos from the top-left inside this rectangle, with that size along the axis.
    static void SetChildAlongAxis(Transform& child, int axis, float pos, float size);
    // Only the size, or only the position (the size kept).
    static void SetChildSize(Transform& child, int axis, float size);
    static void PlaceChildAlongAxis(Transform& child, int axis, float pos);

private:
    Padding m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return m_spacing; }
    void SetSpacing(float s);
    bool controlChildWidth() const { return m_controlChildWidth; }
    void SetControlChildWidth(bool on);
    bool controlChildHeight() const { return m_controlChildHeight; }
    void SetControlChildHeight(bool on);
    bool childForceExpandWidth() const { return m_childForceExpandWidth; }
    void SetChildForceExpandWidth(bool on);
    bool childForceExpandHeight() const { return m_childForceExpandHeight; }
    void SetChildForceExpandHeight(bool on);

    LayoutSizes CalculateLayout(Transform::Axis axis) const override;
    void SetChildrenAlongAxis(Transform::Axis axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_vertical(vertical) {}
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup& other) = default;

private:
    // A child's sizes as this group sees them: its layout sizes when the axis is controlled, else
    // its current size; force-expand raises the flexible weight to 1.
    LayoutSizes ChildSizes(const Transform& child, int axis) const;

    bool m_vertical;
    float m_spacing = 0;
    bool m_controlChildWidth = true;
    bool m_controlChildHeight = true;
    bool m_childForceExpandWidth = true;
    bool m_childForceExpandHeight = true;
};

// Children in a row, left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    HorizontalLayoutGroup(const HorizontalLayoutGroup& other) = default;
    std::unique_ptr<Component> Clone(CloneMap& map) const override;
};

// Children in a column, top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    VerticalLayoutGroup(const VerticalLayoutGroup& other) = default;
    std::unique_ptr<Component> Clone(CloneMap& map) const override;
};

}  // namespace engine
