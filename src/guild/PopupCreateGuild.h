#pragma once
// The create-or-join guild popup. Creating, searching and joining come with the guild screens; until
// then ShowUp answers with the not-available toast and gives null.
#include "frame/base/BasePopup.h"

class PopupCreateGuild : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/PopupCreateGuild";

    static PopupCreateGuild* ShowUp();
    static void RegisterTemplate();
};
