#pragma once
// The short help panel of the settings window: the password change and the feedback box.
#include "engine/Behaviour.h"

class PanelSettingHelp : public engine::Behaviour {
public:
    void ButtonChangePassword();
    void ButtonFeedback();
};
