#pragma once
// Base of the interactive widgets (Button, Toggle, Slider, InputField, Dropdown).
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {

class Graphic;

class Selectable : public Behaviour {
public:
    Selectable() = default;
    Selectable(const Selectable& other) = default;

    bool interactable() const { return m_interactable; }
    void SetInteractable(bool on) { m_interactable = on; }
    // Interactable, enabled on an active object, and every CanvasGroup above interactable.
    bool IsInteractable() const;

    // The graphic that shows the widget's state (wired by templates).
    Ref<Graphic> targetGraphic;

private:
    bool m_interactable = true;
};

}  // namespace engine
