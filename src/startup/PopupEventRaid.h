#pragma once
// The event-raid popup. This form only opens; its raid list comes with the challenge modes.
#include "frame/base/BasePopup.h"

class PopupEventRaid : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Home/PopupEventRaid";

    static PopupEventRaid* ShowUp();
    static void RegisterTemplate();
};
