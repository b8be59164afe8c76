/*
 * Hooks the object's button on Start so that each click plays the shared effect through
 * SoundManager.
 */
#include "frame/sound/ButtonAutoSound.h"

#include "engine/Button.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "frame/sound/SoundManager.h"

void ButtonAutoSound::Start() {
    auto* button = sceneObject()->Get<engine::Button>();
    if (!button) return;
    // The listener may outlive this component, so it holds a Ref and tests it.
    button->onClick.AddListener([self = engine::Ref<ButtonAutoSound>(this)] {
        if (self) self->PlaySoundButton();
    });
}

void ButtonAutoSound::PlaySoundButton() { SoundManager::GetInstance().PlaySound(SoundManager::SOUND_CLICK); }
