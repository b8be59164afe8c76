#pragma once
// The guild skill popup. This form only opens; the skill list comes with the guild's skill screens.
#include "frame/base/BasePopup.h"

class PopupGuildSkill : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/PopupGuildSkill";

    static PopupGuildSkill* ShowUp();

    static void RegisterTemplate();
};
