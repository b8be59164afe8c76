/*
 * Writes an object's size delta so that its rectangle takes the min or preferred size from Layout
 * on one axis at a time; changing a mode or enabling marks the layout dirty so that it is worked
 * out again.
 */
#include "engine/ContentSizeFitter.h"

#include "engine/Layout.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
    if (m == m_horizontalFit) return;
    m_horizontalFit = m;
    MarkDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode m) {
    if (m == m_verticalFit) return;
    m_verticalFit = m;
    MarkDirty();
}

void ContentSizeFitter::SetLayout(Transform::Axis axis) {
    Transform* t = transform();
    FitMode mode = axis == Transform::Axis::Horizontal ? m_horizontalFit : m_verticalFit;
    if (!t || !t->IsRect() || mode == FitMode::Unconstrained) return;
    LayoutSizes s = Layout::SizesOf(*t, axis);
    float size = mode == FitMode::MinSize ? s.min : s.preferred;
    // Compared as size deltas: the same inputs give the same delta, so a settled fit writes nothing.
    Vec2 delta = t->sizeDelta();
    // What the anchors alone contribute: a width of 300 with a delta of 100 leaves 200, so a
    // preferred width of 250 needs a delta of 50.
    Vec2 anchorBox = t->rect().size() - delta;
    Vec2 wanted = delta;
    if (axis == Transform::Axis::Horizontal)
        wanted.x = size - anchorBox.x;
    else
        wanted.y = size - anchorBox.y;
    if (wanted != delta) t->SetSizeDelta(wanted);
}

void ContentSizeFitter::OnEnable() {
    Layout::EnsureHooked();
    MarkDirty();
}

void ContentSizeFitter::MarkDirty() {
    if (Transform* t = transform()) t->SetLayoutDirty();
}

std::unique_ptr<Component> ContentSizeFitter::Clone(CloneMap&) const {
    return std::make_unique<ContentSizeFitter>(*this);
}

}  // namespace engine
