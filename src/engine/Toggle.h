#pragma once
// An on/off switch; a click flips it. In a ToggleGroup at most one toggle is on, and unless the group
// allows switching off, the one that is on cannot be switched off (turn another on instead).
#include "engine/Event.h"
#include "engine/PointerEvents.h"
#include "engine/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public ClickReceiver {
public:
    Toggle() = default;
    Toggle(const Toggle& other);

    bool isOn() const { return m_isOn; }
    // onValueChanged(isOn) runs when the state changed.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Event<bool> onValueChanged;

    // The group (wired by templates, or SetGroup). Joining it while on, or being enabled on in it,
    // turns the group's other toggles off.
    Ref<ToggleGroup> group;
    void SetGroup(ToggleGroup* group);
    // The check mark: drawn while on (render alpha 1 / 0).
    Ref<Graphic> graphic;

    void OnPointerClick(const PointerEvent& e) override;
    void OnEnable() override;
    std::unique_ptr<Component> Clone(CloneMap& map) const override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();
    void JoinGroup();

    bool m_isOn = true;
};

}  // namespace engine
