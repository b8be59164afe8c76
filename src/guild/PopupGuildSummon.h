#pragma once
// The guild summon popup. This form only opens; summoning comes with the guild's summon screen.
#include "frame/base/BasePopup.h"

class PopupGuildSummon : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/PopupGuildSummon";

    static PopupGuildSummon* ShowUp();

    static void RegisterTemplate();
};
