/*
 * Flips the panel's own active flag and copies the result to whichever of its pointers are set.
 */
#include "items/fusion/PanelLegendFusing.h"

#include "engine/SceneObject.h"

void PanelLegendFusing::ShowIt() {
    const bool show = !sceneObject()->activeSelf();
    sceneObject()->SetActive(show);
    for (auto* arrow : {&arrow_1, &arrow_2, &arrow_3})
        if (*arrow) (*arrow)->SetActive(show);
}

void PanelLegendFusing::HideIt() { sceneObject()->SetActive(false); }
