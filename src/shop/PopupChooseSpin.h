#pragma once
// The choice between the lucky spin (gateway 18) and the super lucky spin (gateway 21).
#include "frame/base/BasePopup.h"

class PopupChooseSpin : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Home/PopupChooseSpin";

    static PopupChooseSpin* ShowUp();
    static void RegisterTemplate();

    void CasinoClick();
    void SuperCasinoClick();
    void ButtonCloseClick();
};
