/*
 * Keeps one on/off state and sends clicks and code-driven changes alike through Set, which asks
 * the group before the flip and tells it afterwards. The group turns the others off by writing
 * their state itself, not through Set. Enabling joins the group again, since a disabled toggle
 * does not count there.
 */
#include "engine/Toggle.h"

#include "engine/Graphic.h"
#include "engine/ToggleGroup.h"

namespace engine {

// onValueChanged is left out, so a copy starts with a fresh event.
Toggle::Toggle(const Toggle& other)
    : Selectable(other), group(other.group), graphic(other.graphic), m_isOn(other.m_isOn) {}

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (on == m_isOn) return;
    ToggleGroup* g = group.get();
    bool inGroup = g && g->isActiveAndEnabled() && isActiveAndEnabled();
    if (inGroup && !on && !g->allowSwitchOff()) {
        // The last one on stays on.
        bool otherOn = false;
        for (Toggle* t : g->ActiveToggles()) otherOn = otherOn || t != this;
        if (!otherOn) return;
    }
    // Written before the group is told: callbacks of the toggles going off already read this one
    // as on.
    m_isOn = on;
    if (inGroup && on) g->NotifyToggleOn(*this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(m_isOn);
}

void Toggle::SetGroup(ToggleGroup* g) {
    group = Ref<ToggleGroup>(g);
    JoinGroup();
}

void Toggle::JoinGroup() {
    ToggleGroup* g = group.get();
    if (g && m_isOn && isActiveAndEnabled() && g->isActiveAndEnabled()) g->NotifyToggleOn(*this);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->SetRenderAlpha(m_isOn ? 1.f : 0.f);
}

void Toggle::OnPointerClick(const PointerEvent& e) {
    if (e.button != PointerButton::Left || !IsInteractable()) return;
    SetIsOn(!m_isOn);
}

void Toggle::OnEnable() {
    JoinGroup();
    ShowGraphic();
}

std::unique_ptr<Component> Toggle::Clone(CloneMap& map) const {
    auto copy = std::make_unique<Toggle>(*this);
    map.Remap(copy->targetGraphic);
    map.Remap(copy->graphic);
    map.Remap(copy->group);
    return copy;
}

}  // namespace engine
