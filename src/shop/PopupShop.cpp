#include "shop/PopupShop.h"

#include "frame/base/FrameTemplates.h"

PopupShop* PopupShop::ShowUp(int shopId) {
    PopupShop* popup = ShowPopup<PopupShop>(kTemplatePath);
    if (!popup) return nullptr;
    popup->m_ActiveShopId = shopId;
    return popup;
}

PopupShop* PopupShop::ShowUp(const std::vector<int>& lstShopId) {
    PopupShop* popup = ShowPopup<PopupShop>(kTemplatePath);
    if (!popup) return nullptr;
    popup->m_ListShopId = lstShopId;
    popup->m_ActiveShopId = lstShopId.empty() ? SHOP_PELK : lstShopId.front();
    return popup;
}

void PopupShop::RegisterTemplate() { FrameTemplates::RegisterPopup<PopupShop>(kTemplatePath); }
