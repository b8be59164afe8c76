#include "shop/PopupSpendPelk.h"

#include "frame/base/FrameTemplates.h"
#include "home/HubEntries.h"

// Until its screen is built the popup would open blank: the way in answers with the not-available toast.
PopupSpendPelk* PopupSpendPelk::ShowUp() {
    HubEntries::NotAvailable("PopupSpendPelk");
    return nullptr;
}

void PopupSpendPelk::RegisterTemplate() { FrameTemplates::RegisterPopup<PopupSpendPelk>(kTemplatePath); }
