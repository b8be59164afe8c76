/*
 * Turns a left click on an interactable button into onClick, and clones buttons with their target
 * graphic remapped.
 */
#include "engine/Button.h"

#include "engine/Graphic.h"

namespace engine {

void Button::OnPointerClick(const PointerEvent& e) {
    if (e.button != PointerButton::Left || !IsInteractable()) return;
    onClick.Invoke();
}

std::unique_ptr<Component> Button::Clone(CloneMap& map) const {
    auto copy = std::make_unique<Button>(*this);
    map.Remap(copy->targetGraphic);
    return copy;
}

}  // namespace engine
