#include "shop/PopupShop.h"

#include "frame/base/FrameTemplates.h"
#include "home/HubEntries.h"

// The goods are not in this form yet: a shop without them would open blank, so every way in answers
// with the not-available toast until the shop screens come.
PopupShop* PopupShop::ShowUp(int /*shopId*/) {
    HubEntries::NotAvailable("PopupShop");
    return nullptr;
}

PopupShop* PopupShop::ShowUp(const std::vector<int>& /*lstShopId*/) {
    HubEntries::NotAvailable("PopupShop");
    return nullptr;
}

void PopupShop::RegisterTemplate() { FrameTemplates::RegisterPopup<PopupShop>(kTemplatePath); }
