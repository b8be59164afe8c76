#pragma once
// The gold-exchange popup. Its options and countdown come with the shop screens; until then ShowUp
// answers with the not-available toast and gives null.
#include "frame/base/BasePopup.h"

class PopupHandOfMidas : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupHandOfMidas";

    static PopupHandOfMidas* ShowUp();
    static void RegisterTemplate();
};
