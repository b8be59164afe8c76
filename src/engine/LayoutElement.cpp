/*
 * Keeps an object's layout overrides and marks the layout dirty when one changes or the component
 * is switched on or off; Layout::SizesOf reads the values in the rebuild that follows.
 */
#include "engine/LayoutElement.h"

#include "engine/Layout.h"
#include "engine/Transform.h"

namespace engine {

void LayoutElement::SetIgnoreLayout(bool on) {
    if (on == m_ignoreLayout) return;
    m_ignoreLayout = on;
    MarkDirty();
}

void LayoutElement::SetMinWidth(float v) { Set(m_minWidth, v); }
void LayoutElement::SetMinHeight(float v) { Set(m_minHeight, v); }
void LayoutElement::SetPreferredWidth(float v) { Set(m_preferredWidth, v); }
void LayoutElement::SetPreferredHeight(float v) { Set(m_preferredHeight, v); }
void LayoutElement::SetFlexibleWidth(float v) { Set(m_flexibleWidth, v); }
void LayoutElement::SetFlexibleHeight(float v) { Set(m_flexibleHeight, v); }

void LayoutElement::Set(float& field, float v) {
    // Writing the same value must not cause a rebuild. Negative values are stored as given, and
    // SizesOf skips them as unset.
    if (v == field) return;
    field = v;
    MarkDirty();
}

void LayoutElement::OnEnable() {
    // Hooked before marking, so that something is registered to pick the mark up.
    Layout::EnsureHooked();
    MarkDirty();
}

void LayoutElement::OnDisable() { MarkDirty(); }

// The sizes belong to this object; the group placing it sits on the parent.
void LayoutElement::MarkDirty() {
    Transform* t = transform();
    if (!t) return;
    t->SetLayoutDirty();
    if (Transform* p = t->parent(); p && p->IsRect()) p->SetLayoutDirty();
}

std::unique_ptr<Component> LayoutElement::Clone(CloneMap&) const {
    return std::make_unique<LayoutElement>(*this);
}

}  // namespace engine
