#pragma once
// The create-or-join guild popup. This form only opens; creating, searching and joining come with the
// guild screens.
#include "frame/base/BasePopup.h"

class PopupCreateGuild : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/PopupCreateGuild";

    static PopupCreateGuild* ShowUp();
    static void RegisterTemplate();
};
