#pragma once
// A click fires onClick while the button is interactable (Selectable::IsInteractable);
// onClick.Invoke() from code always fires.
#include "engine/Event.h"
#include "engine/PointerEvents.h"
#include "engine/Selectable.h"

namespace engine {

class Button : public Selectable, public ClickReceiver {
public:
    Button() = default;
    // A copy starts without listeners: they belong to the original's owners.
    Button(const Button& other) : Selectable(other) {}

    Event<> onClick;

    void OnPointerClick(const PointerEvent& e) override;
    std::unique_ptr<Component> Clone(CloneMap& map) const override;
};

}  // namespace engine
