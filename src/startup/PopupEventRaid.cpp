#include "startup/PopupEventRaid.h"

#include "frame/base/FrameTemplates.h"
#include "home/HubEntries.h"

// Until its screen is built the popup would open blank: the way in answers with the not-available toast.
PopupEventRaid* PopupEventRaid::ShowUp() {
    HubEntries::NotAvailable("PopupEventRaid");
    return nullptr;
}

void PopupEventRaid::RegisterTemplate() { FrameTemplates::RegisterPopup<PopupEventRaid>(kTemplatePath); }
