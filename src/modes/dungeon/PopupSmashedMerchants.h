#pragma once
// The merchants' shop's door: one button per merchant, each opening his shop.
#include "frame/base/BasePopup.h"

class PopupSmashedMerchants : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Misc/PopupSmashedMerchants";
    static constexpr int MERCHANT_BEANS = 1;
    static constexpr int MERCHANT_BIG_EYE = 2;
    static constexpr int MERCHANT_TOOTH_DECAY = 3;
    static void RegisterTemplate();

    static PopupSmashedMerchants* ShowUp();
    void ButtonMerchant1Click();
    void ButtonMerchant2Click();
    void ButtonMerchant3Click();
    void ButtonCloseClick() { ClosePopup(); }
};
