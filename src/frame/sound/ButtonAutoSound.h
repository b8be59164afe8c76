#pragma once
// Gives the button on its object a click sound ("_Sfx/click"), whatever m_SoundId says.
#include "engine/Behaviour.h"

enum class ButtonSound { SOUND_BUTTON_1 = 1 };

class ButtonAutoSound : public engine::Behaviour {
public:
    void Start() override;
    void PlaySoundButton();

    ButtonSound m_SoundId = ButtonSound::SOUND_BUTTON_1;
};
