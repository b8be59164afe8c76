#include "shop/PopupHandOfMidas.h"

#include "frame/base/FrameTemplates.h"
#include "home/HubEntries.h"

// Until its screen is built the popup would open blank: the way in answers with the not-available toast.
PopupHandOfMidas* PopupHandOfMidas::ShowUp() {
    HubEntries::NotAvailable("PopupHandOfMidas");
    return nullptr;
}

void PopupHandOfMidas::RegisterTemplate() { FrameTemplates::RegisterPopup<PopupHandOfMidas>(kTemplatePath); }
