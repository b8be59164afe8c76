#pragma once
// The guild-war registration popup. This form only opens; registration comes with the war screens.
#include "frame/base/BasePopup.h"

namespace pbdson {
class ListCommonVector;
}

class PopupPrepareGuildWar : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/PopupPrepareGuildWar";

    // Opens on the war status reply (2100) it is given.
    static PopupPrepareGuildWar* ShowUp(const pbdson::ListCommonVector& status);

    static void RegisterTemplate();
};
