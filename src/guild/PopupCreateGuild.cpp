#include "guild/PopupCreateGuild.h"

#include "frame/base/FrameTemplates.h"
#include "home/HubEntries.h"

// Until its screen is built the popup would open blank: the way in answers with the not-available toast.
PopupCreateGuild* PopupCreateGuild::ShowUp() {
    HubEntries::NotAvailable("PopupCreateGuild");
    return nullptr;
}

void PopupCreateGuild::RegisterTemplate() { FrameTemplates::RegisterPopup<PopupCreateGuild>(kTemplatePath); }
