#pragma once
// The popup that swaps the Pelk token for gems. This form only opens; its rows and status request
// come with the shop screens.
#include "frame/base/BasePopup.h"

class PopupSpendPelk : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PopupSpendPelk";

    static PopupSpendPelk* ShowUp();
    static void RegisterTemplate();
};
