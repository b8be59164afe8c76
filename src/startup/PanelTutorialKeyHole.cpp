/*
 * Sets the mask's darkness and, while touchDownClose is on, polls for the first press, which runs
 * the callback and removes the mask.
 */
#include "startup/PanelTutorialKeyHole.h"

#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"

namespace {
float AlphaOf(int alphaLevel) {
    switch (alphaLevel) {
        case PanelTutorialKeyHole::ALPHA_DARK:
            return 200.0f / 255.0f;
        case PanelTutorialKeyHole::ALPHA_LESS_DARK:
            return 100.0f / 255.0f;
        default:
            return 0;
    }
}
}  // namespace

void PanelTutorialKeyHole::SetAlphaValue(int alphaLevel) {
    if (m_ImageKeyHole) m_ImageKeyHole->SetColor(engine::Color(1, 1, 1, AlphaOf(alphaLevel)));
}

void PanelTutorialKeyHole::Update() {
    if (!touchDownClose || !engine::Input::PrimaryDown()) return;
    // Cleared first, so a further Update before the object is gone cannot run the callback twice.
    touchDownClose = false;
    if (m_RunClickCompleteCb) {
        auto callback = m_RunClickCompleteCb;
        callback();
    }
    engine::Destroy(sceneObject());
}
