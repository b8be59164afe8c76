/*
 * Turns pointer positions and direct calls into a value within a range, and shows it by moving the
 * anchors of a fill and a handle. Every change of value after construction goes through Set, which
 * constrains it, stores it, updates the visuals and then notifies if asked. Pointer input is first
 * converted to a 0 to 1 position along the slider's axis.
 */
#include "engine/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/Graphic.h"
#include "engine/Transform.h"
#include "engine/UiGeometry.h"

namespace engine {

Slider::Slider(const Slider& other)
    : Selectable(other),
      fillRect(other.fillRect),
      handleRect(other.handleRect),
      m_minValue(other.m_minValue),
      m_maxValue(other.m_maxValue),
      m_wholeNumbers(other.m_wholeNumbers),
      m_direction(other.m_direction),
      m_value(other.m_value) {}

void Slider::SetMinValue(float v) {
    m_minValue = v;
    Set(m_value, true);
    // Needed even when Set returns early: with value 5 in 0 to 10, moving the minimum to -10 keeps
    // the value but shifts its position from 0.5 to 0.75.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    m_maxValue = v;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    m_wholeNumbers = on;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
    m_direction = d;
    UpdateVisuals();
}

void Slider::SetValue(float v) { Set(v, true); }

void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
    if (m_maxValue == m_minValue) return 0;
    // Also works with the ends swapped: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((m_value - m_minValue) / (m_maxValue - m_minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float t) {
    t = std::clamp(t, 0.f, 1.f);
    Set(m_minValue + (m_maxValue - m_minValue) * t, true);
}

float Slider::Constrain(float v) const {
    // std::clamp needs its bounds in order, and the minimum may be set above the maximum.
    float lo = std::min(m_minValue, m_maxValue), hi = std::max(m_minValue, m_maxValue);
    v = std::clamp(v, lo, hi);
    return m_wholeNumbers ? std::nearbyint(v) : v;  // halves to even
}

void Slider::Set(float v, bool notify) {
    v = Constrain(v);
    // Setting the current value again notifies nobody, which also ends the recursion when a
    // handler sets the same value.
    if (v == m_value) return;
    m_value = v;
    UpdateVisuals();
    // Comes last, so handlers see the new value and the updated anchors.
    if (notify) onValueChanged.Invoke(m_value);
}

void Slider::SetFromScreenPoint(Vec2 screenPoint) {
    // Measures along the parent the handle moves in, since anchors are fractions of the parent;
    // the fill's parent and then the slider itself stand in.
    const Transform* area = handleRect && handleRect->parent() ? handleRect->parent()
                            : fillRect && fillRect->parent()   ? fillRect->parent()
                                                               : transform();
    if (!area || !area->IsRect()) return;
    auto local = Ui::ScreenToLocalPointInRect(*area, screenPoint);
    if (!local) return;
    Rect r = area->rect();
    float length = horizontal() ? r.width : r.height;
    if (length <= 0) return;
    // Subtracting the rectangle's origin matters when it is not 0: with x from -100 and width 200,
    // a local x of -50 gives 0.25, or 0.75 when reversed.
    float t = horizontal() ? (local->x - r.x) / length : (local->y - r.y) / length;
    t = std::clamp(t, 0.f, 1.f);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(const PointerEvent& e) {
    if (e.button == PointerButton::Left && IsInteractable()) SetFromScreenPoint(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
    if (e.button == PointerButton::Left && IsInteractable()) SetFromScreenPoint(e.position);
}

void Slider::OnEnable() { UpdateVisuals(); }

void Slider::UpdateVisuals() {
    int axis = horizontal() ? 0 : 1;
    float t = normalizedValue();
    auto set = [axis](Vec2 v, float x) {
        (axis == 0 ? v.x : v.y) = x;
        return v;
    };
    if (Transform* fill = fillRect.get(); fill && fill->IsRect()) {
        Vec2 lo = set(fill->anchorMin(), 0), hi = set(fill->anchorMax(), 1);
        // The fill grows from the starting end: 0.25 spans 0 to 0.25, or 0.75 to 1 when reversed.
        // Anchors on the other axis keep their values.
        if (reversed())
            lo = set(lo, 1 - t);
        else
            hi = set(hi, t);
        if (lo != fill->anchorMin()) fill->SetAnchorMin(lo);
        if (hi != fill->anchorMax()) fill->SetAnchorMax(hi);
    }
    if (Transform* handle = handleRect.get(); handle && handle->IsRect()) {
        float at = reversed() ? 1 - t : t;
        // Both anchors meet at one point, so the handle moves without stretching along the axis.
        Vec2 lo = set(handle->anchorMin(), at), hi = set(handle->anchorMax(), at);
        if (lo != handle->anchorMin()) handle->SetAnchorMin(lo);
        if (hi != handle->anchorMax()) handle->SetAnchorMax(hi);
    }
}

std::unique_ptr<Component> Slider::Clone(CloneMap& map) const {
    auto copy = std::make_unique<Slider>(*this);
    // The copied references still name the original's objects, so each is passed through the map.
    map.Remap(copy->targetGraphic);
    map.Remap(copy->fillRect);
    map.Remap(copy->handleRect);
    return copy;
}

}  // namespace engine
