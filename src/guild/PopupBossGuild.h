#pragma once
// The guild boss popup. This form only opens; the boss fight comes with the guild screens.
#include "frame/base/BasePopup.h"

class PopupBossGuild : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/PopupBossGuild";

    static PopupBossGuild* ShowUp();
    static void RegisterTemplate();
};
