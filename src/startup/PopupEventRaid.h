#pragma once
// The event-raid popup. Its raid list comes with the challenge modes; until then ShowUp answers with
// the not-available toast and gives null.
#include "frame/base/BasePopup.h"

class PopupEventRaid : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Home/PopupEventRaid";

    static PopupEventRaid* ShowUp();
    static void RegisterTemplate();
};
