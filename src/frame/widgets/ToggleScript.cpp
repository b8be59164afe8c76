/*
 * Switches between two objects so that one is shown while the other is hidden, with m_IsOn
 * recording the state.
 */
#include "frame/widgets/ToggleScript.h"

#include "engine/Image.h"

namespace {

void Show(const engine::Ref<engine::SceneObject>& go, bool active) {
    if (go) go->SetActive(active);
}

void PutSprite(const engine::Ref<engine::SceneObject>& go, std::shared_ptr<const engine::Sprite> sprite) {
    if (!go) return;
    if (auto* image = go->Get<engine::Image>()) image->SetSprite(std::move(sprite));
}

}  // namespace

void ToggleScript::SetOn() {
    m_IsOn = true;
    Show(m_GoOn, true);
    Show(m_GoOff, false);
}

void ToggleScript::SetOff() {
    m_IsOn = false;
    Show(m_GoOn, false);
    Show(m_GoOff, true);
}

// Both objects get their sprite whatever the current state, so the hidden one already has the
// right picture when the toggle flips. m_IsOn and visibility stay as they are.
void ToggleScript::SetSprite(std::shared_ptr<const engine::Sprite> spriteOn,
                             std::shared_ptr<const engine::Sprite> spriteOff) {
    PutSprite(m_GoOn, std::move(spriteOn));
    PutSprite(m_GoOff, std::move(spriteOff));
}
