/*
 * Measures and places the children of a rectangle, in a row or a column. CalculateLayout adds up
 * the children's sizes, or takes the largest, so that an outer group can size this one;
 * SetChildrenAlongAxis shares the real size out among the same children. Both use rectChildren and
 * ChildSizes, which keeps their results in agreement. Writes go through base class helpers that
 * skip unchanged values, so a settled layout stops marking itself dirty.
 */
#include "engine/LayoutGroup.h"

#include <algorithm>

#include "engine/LayoutElement.h"
#include "engine/LayoutKind.h"
#include "engine/SceneObject.h"

namespace engine {

namespace {

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Get(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
int Index(Transform::Axis axis) { return axis == Transform::Axis::Horizontal ? 0 : 1; }

bool IgnoresLayout(const SceneObject& o) {
    for (Component* c : o.components())
        if (LayoutKindOf(c).element) {
            auto* e = static_cast<LayoutElement*>(c);
            if (e->enabled() && e->ignoreLayout()) return true;
        }
    return false;
}

// Anchors both corners at the parent's top-left, keeping the size (writes only real changes: every
// write marks layouts dirty again).
void AnchorTopLeft(Transform& child) {
    const Vec2 topLeft{0, 1};
    if (child.anchorMin() == topLeft && child.anchorMax() == topLeft) return;
    // Read before the anchors move. A child stretched across a 200 wide parent with sizeDelta -20
    // measures 180, and once both anchors meet in one point sizeDelta has to hold that 180 itself.
    Vec2 size = child.rect().size();
    child.SetAnchorMin(topLeft);
    child.SetAnchorMax(topLeft);
    if (child.sizeDelta() != size) child.SetSizeDelta(size);
}

}  // namespace

void LayoutGroup::SetPadding(Padding p) {
    if (p == m_padding) return;
    m_padding = p;
    MarkDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor a) {
    if (a == m_childAlignment) return;
    m_childAlignment = a;
    MarkDirty();
}

std::vector<Transform*> LayoutGroup::rectChildren() const {
    std::vector<Transform*> out;
    SceneObject* o = sceneObject();
    if (!o) return out;
    for (int i = 0; i < o->childCount(); ++i) {
        SceneObject* child = o->GetChild(i);
        if (child && child->activeSelf() && child->transform()->IsRect() && !IgnoresLayout(*child))
            out.push_back(child->transform());
    }
    return out;
}

void LayoutGroup::OnEnable() {
    Layout::EnsureHooked();
    MarkDirty();
}

void LayoutGroup::OnDisable() { MarkDirty(); }

void LayoutGroup::MarkDirty() {
    Transform* t = transform();
    if (!t) return;
    t->SetLayoutDirty();
    if (Transform* p = t->parent(); p && p->IsRect()) p->SetLayoutDirty();
}

// Relies on the enum running row by row in threes: value 5 gives 5 % 3 = 2, so 1 on x, and 5 / 3 =
// 1, so 0.5 on y.
float LayoutGroup::AlignmentOnAxis(int axis) const {
    int a = static_cast<int>(m_childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// In a width of 300 with 10 of padding on each side, content of 200 leaves a surplus of 80;
// centred, it starts at 10 + 40 = 50. Content that is too large makes the surplus negative, so
// centre or end alignment moves its start back past the padding.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float padding = axis == 0 ? m_padding.horizontal() : m_padding.vertical();
    float available = Get(transform()->rect().size(), axis);
    float surplus = available - (requiredSpaceWithoutPadding + padding);
    return (axis == 0 ? m_padding.left : m_padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(Transform& child, int axis, float pos, float size) {
    // Size first, because the position is worked out from the child's current size and pivot.
    SetChildSize(child, axis, size);
    PlaceChildAlongAxis(child, axis, pos);
}

void LayoutGroup::SetChildSize(Transform& child, int axis, float size) {
    AnchorTopLeft(child);
    Vec2 sizeDelta = child.sizeDelta();
    if (Get(sizeDelta, axis) == size) return;
    At(sizeDelta, axis) = size;
    child.SetSizeDelta(sizeDelta);
}

// The anchored position locates the pivot, not the corner. With pos 10, size 100 and pivot 0.5, x
// becomes 10 + 50 = 60 and y becomes -10 - 50 = -60.
void LayoutGroup::PlaceChildAlongAxis(Transform& child, int axis, float pos) {
    AnchorTopLeft(child);
    float size = Get(child.rect().size(), axis);
    Vec2 pivot = child.pivot();
    // x grows right from the left edge; y is measured down from the top edge.
    float value = axis == 0 ? pos + size * pivot.x : -pos - size * (1 - pivot.y);
    Vec2 p = child.anchoredPosition();
    if (Get(p, axis) == value) return;
    At(p, axis) = value;
    child.SetAnchoredPosition(p);
}

// Horizontal and vertical groups.

void HorizontalOrVerticalLayoutGroup::SetSpacing(float s) {
    if (s == m_spacing) return;
    m_spacing = s;
    MarkDirty();
}

void HorizontalOrVerticalLayoutGroup::SetControlChildWidth(bool on) {
    if (on == m_controlChildWidth) return;
    m_controlChildWidth = on;
    MarkDirty();
}

void HorizontalOrVerticalLayoutGroup::SetControlChildHeight(bool on) {
    if (on == m_controlChildHeight) return;
    m_controlChildHeight = on;
    MarkDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool on) {
    if (on == m_childForceExpandWidth) return;
    m_childForceExpandWidth = on;
    MarkDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool on) {
    if (on == m_childForceExpandHeight) return;
    m_childForceExpandHeight = on;
    MarkDirty();
}

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const Transform& child, int axis) const {
    bool control = axis == 0 ? m_controlChildWidth : m_controlChildHeight;
    bool expand = axis == 0 ? m_childForceExpandWidth : m_childForceExpandHeight;
    LayoutSizes s;
    if (control) {
        s = Layout::SizesOf(child, axis == 0 ? Transform::Axis::Horizontal : Transform::Axis::Vertical);
    } else {
        // With min equal to preferred, a shortage of room never shrinks the slot of an
        // uncontrolled child.
        s.min = Get(child.rect().size(), axis);
        s.preferred = s.min;
    }
    if (expand) s.flexible = std::max(s.flexible, 1.f);
    return s;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::CalculateLayout(Transform::Axis which) const {
    int axis = Index(which);
    float padding = axis == 0 ? this->padding().horizontal() : this->padding().vertical();
    // True when this axis is not the stacking one: x for a column, y for a row.
    bool across = m_vertical != (axis == 1);
    LayoutSizes total{padding, padding, 0};
    auto children = rectChildren();
    for (Transform* child : children) {
        LayoutSizes s = ChildSizes(*child, axis);
        if (across) {
            total.min = std::max(total.min, s.min + padding);
            total.preferred = std::max(total.preferred, s.preferred + padding);
            total.flexible = std::max(total.flexible, s.flexible);
        } else {
            total.min += s.min + m_spacing;
            total.preferred += s.preferred + m_spacing;
            total.flexible += s.flexible;
        }
    }
    // The loop added spacing after each child, one time too many. Three children of 50 with
    // spacing 10 and total padding 20 give 20 + 180 - 10 = 190.
    if (!across && !children.empty()) {
        total.min -= m_spacing;
        total.preferred -= m_spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(Transform::Axis which) {
    int axis = Index(which);
    float size = Get(transform()->rect().size(), axis);
    bool control = axis == 0 ? m_controlChildWidth : m_controlChildHeight;
    float alignment = AlignmentOnAxis(axis);
    float padding = axis == 0 ? this->padding().horizontal() : this->padding().vertical();
    bool across = m_vertical != (axis == 1);
    auto children = rectChildren();

    if (across) {
        float inner = size - padding;
        for (Transform* child : children) {
            LayoutSizes s = ChildSizes(*child, axis);
            // With size 200 and padding 20, inner is 180: a child with min 50 and preferred 120
            // gets 120, or 180 when flexible. A min of 190 wins over inner, and the child sticks
            // out. The std::max keeps the upper bound from falling below the lower, which
            // std::clamp requires.
            float space = std::clamp(inner, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
            float start = StartOffset(axis, space);
            if (control) {
                SetChildAlongAxis(*child, axis, start, space);
            } else {
                float offsetInCell = (space - Get(child->rect().size(), axis)) * alignment;
                PlaceChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    LayoutSizes total = CalculateLayout(which);
    float pos = axis == 0 ? this->padding().left : this->padding().top;
    float flexibleShare = 0;
    // Both sides include padding. Size 300 against preferred 200 leaves 100; weights 1 and 3 make
    // the share 25, so the children gain 25 and 75. StartOffset adds padding itself, hence the
    // subtraction in the call.
    float surplus = size - total.preferred;
    if (surplus > 0) {
        if (total.flexible == 0)
            pos = StartOffset(axis, total.preferred - padding);
        else if (total.flexible > 0)
            flexibleShare = surplus / total.flexible;
    }
    // Short of room: every child goes the same part of the way from preferred down to min.
    float minToPreferred = 0;
    // Size 150 between min 100 and preferred 200 gives 0.5. Equal totals would divide by zero; the
    // factor can then stay 0, as each child's preferred equals its min.
    if (total.min != total.preferred)
        minToPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.f, 1.f);
    for (Transform* child : children) {
        LayoutSizes s = ChildSizes(*child, axis);
        float childSize = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * flexibleShare;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - Get(child->rect().size(), axis)) * alignment;
            PlaceChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the slot, not the child's own size: an uncontrolled child of 50 in a slot of
        // 80 still puts the next slot 80 plus spacing further on.
        pos += childSize + m_spacing;
    }
}

std::unique_ptr<Component> HorizontalLayoutGroup::Clone(CloneMap&) const {
    return std::make_unique<HorizontalLayoutGroup>(*this);
}

std::unique_ptr<Component> VerticalLayoutGroup::Clone(CloneMap&) const {
    return std::make_unique<VerticalLayoutGroup>(*this);
}

}  // namespace engine
