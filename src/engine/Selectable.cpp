/*
 * Asks CanvasGroup only once the widget's own flag and active state both allow interaction.
 */
#include "engine/Selectable.h"

#include "engine/CanvasGroup.h"
#include "engine/SceneObject.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return m_interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(*sceneObject());
}

}  // namespace engine
