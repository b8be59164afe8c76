#pragma once
// The gold-exchange popup. This form only opens; its options and countdown come with the shop screens.
#include "frame/base/BasePopup.h"

class PopupHandOfMidas : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupHandOfMidas";

    static PopupHandOfMidas* ShowUp();
    static void RegisterTemplate();
};
