#pragma once
// Keeps at most one of its toggles on. Its toggles are the active, enabled ones whose group it is.
#include <vector>

#include "engine/Behaviour.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool on) { m_allowSwitchOff = on; }

    // Tree order.
    std::vector<Toggle*> Toggles() const;
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const;
    void SetAllTogglesOff(bool notify = true);
    // toggle is on now: every other toggle of the group goes off.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);

    std::unique_ptr<Component> Clone(CloneMap&) const override {
        return std::make_unique<ToggleGroup>(*this);
    }

private:
    bool m_allowSwitchOff = false;
};

}  // namespace engine
