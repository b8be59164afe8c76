#pragma once
// The currency shop. Its goods come with the shop screens; until then ShowUp logs the not-available
// line, shows the coming-soon toast and gives null.
#include <vector>

#include "frame/base/BasePopup.h"

class PopupShop : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupShop";
    static constexpr int SHOP_PELK = 1;

    // The standard tabs with shopId active.
    static PopupShop* ShowUp(int shopId);
    // One tab per listed id, the first active.
    static PopupShop* ShowUp(const std::vector<int>& lstShopId);
    static void RegisterTemplate();

    // The tabs of the list form; empty for the standard set.
    std::vector<int> m_ListShopId;
    int m_ActiveShopId = SHOP_PELK;
};
