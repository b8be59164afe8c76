#pragma once
// The popup that swaps the Pelk token for gems. Its rows and status request come with the shop screens;
// until then ShowUp answers with the not-available toast and gives null.
#include "frame/base/BasePopup.h"

class PopupSpendPelk : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PopupSpendPelk";

    static PopupSpendPelk* ShowUp();
    static void RegisterTemplate();
};
