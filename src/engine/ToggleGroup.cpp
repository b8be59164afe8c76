/*
 * Enforces the one-on rule by scanning the scene's toggles afresh on each call, so no member list
 * has to follow toggles that are enabled, regrouped or destroyed.
 */
#include "engine/ToggleGroup.h"

#include "engine/SceneObject.h"
#include "engine/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> found;
    for (Toggle* t : SceneObject::FindAll<Toggle>())
        if (t->group.get() == this && t->isActiveAndEnabled()) found.push_back(t);
    return found;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : Toggles())
        if (t->isOn()) on.push_back(t);
    return on;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

void ToggleGroup::SetAllTogglesOff(bool notify) {
    for (Toggle* t : Toggles()) {
        if (!t->isOn()) continue;
        // Written directly, because Set would refuse the last one unless switching off is allowed.
        t->m_isOn = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Handles, because a callback below may destroy a toggle still to come, or switch it off
    // first; the loop checks for both.
    std::vector<Ref<Toggle>> others;
    for (Toggle* t : Toggles())
        if (t != &toggle && t->isOn()) others.emplace_back(t);
    for (auto& ref : others) {
        Toggle* t = ref.get();
        if (!t || !t->isOn()) continue;
        t->m_isOn = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

}  // namespace engine
